// What happens when two hit bodies begin to overlap. It changes HP and marks those concerned, but
// removes nobody: deaths and blasts follow in the next frame.
#pragma once

namespace pelloran {

class Body;
struct Field;

void collide(Field& field, const Body& first, const Body& second);

}  // namespace pelloran
