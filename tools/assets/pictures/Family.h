// Drawings made from a pattern: a <family> repeats its content for each row of a table, and a <stamp> copies
// a <template> with its own attributes filled in. art/README.md describes both.
#pragma once

#include <pugixml.hpp>
#include <span>

namespace pelloran::pictures {

// Replaces every <family> and <stamp> of a document by what it stands for. Templates are looked for in the
// document itself, then in the common ones.
void expandFamilies(pugi::xml_node document, std::span<const pugi::xml_node> commonDocuments);

}  // namespace pelloran::pictures
