#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/Record.h"

// List fields beyond the host message's own kinds. A list of signed 16-bit
// numbers is a 16-bit list read with its sign. Wide texts and 64-bit numbers
// travel as a list of sub-records, one a value, the value in the sub-record's
// field 0 (a wide text, a signed 64-bit number).
void setWideTextList(vtl::Record& record, int index, const std::vector<std::wstring>& values);
void setInt64List(vtl::Record& record, int index, const std::vector<int64_t>& values);
void setInt16List(vtl::Record& record, int index, const std::vector<int16_t>& values);

// The reverse; false when the field is no such list (out is then empty). An
// element without its value gives the empty text or 0.
bool getWideTextList(const vtl::Record& record, int index, std::vector<std::wstring>& out);
bool getInt64List(const vtl::Record& record, int index, std::vector<int64_t>& out);
bool getInt16List(const vtl::Record& record, int index, std::vector<int16_t>& out);
