#pragma once
// Turns the text of one sheet asset into a sheet. Each reader fills `out` and returns true, or
// leaves a description of the fault in `error` and returns false (`out` is then unusable).
#include "shell/Sheet.h"

#include <string>
#include <string_view>

namespace shell {

namespace sheetreader {

// XML: the document element's child elements are rows; each child element of a row is a cell
// (element name to all the text beneath it). Attributes are ignored.
bool readXml(std::string_view text, Sheet& out, std::string& error);

// Ordinary JSON: an array of objects; the columns are the first object's keys, every later row
// must hold them all (other keys are ignored); null reads as "null".
bool readJsonRows(std::string_view text, Sheet& out, std::string& error);

// The skill sheets: one object whose last key holds the array of row objects. Integer arrays
// read as their values joined by "/", null as "null".
bool readWrappedJson(std::string_view text, Sheet& out, std::string& error);

}  // namespace sheetreader

}  // namespace shell
