// A <family> is a template and a <table>: the template is repeated for each row, with `{column}` and
// arithmetic such as `{w/2-3}` filled in. Families may nest; an inner one sees the outer columns.
#pragma once

#include <pugixml.hpp>

namespace pelloran::pictures {

// Replaces every family beneath `root` by its members. Throws on a bad table or expression.
void expandFamilies(pugi::xml_node root);

}  // namespace pelloran::pictures
