// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a pupil does each of the fifteen built-in activities right.

#include <ostream>
#include <string>
#include <vector>

namespace talvinor::testing {

// One construction with the figure's tools: the tool's chain, the objects clicked in turn and
// the name the pupil types when the tool asks for one.
struct ToolStep {
    const char* chain;
    std::vector<std::string> clicks;
    const char* name;
};

// How each activity is done right: a drag of the point seen onto its target, or constructions
// with the tools.
struct Doing {
    int activite;
    const char* pressed;
    const char* target;
    std::vector<ToolStep> constructions;
};

inline void PrintTo(const Doing& d, std::ostream* os) {
    *os << "activité " << d.activite;
}

inline const ToolStep axialA{"2-1-9-2", {"A", "d"}, "A'"};
inline const ToolStep axialB{"2-1-9-2", {"B", "d"}, "B'"};
inline const ToolStep axialC{"2-1-9-2", {"C", "d"}, "C'"};
inline const ToolStep centralA{"2-1-9-3", {"A", "O"}, "A'"};
inline const ToolStep centralB{"2-1-9-3", {"B", "O"}, "B'"};
inline const ToolStep centralC{"2-1-9-3", {"C", "O"}, "C'"};
inline const ToolStep segmentAB{"2-2-3-1", {"A'", "B'"}, ""};

inline const Doing doings[] = {
    {1, "B", "A'", {}},
    {2, "B", "A'", {}},
    {3, nullptr, nullptr, {axialA, axialB, segmentAB}},
    {4, nullptr, nullptr, {axialA, axialB, axialC}},
    {5, "B", "A'", {}},
    {6, "B", "A'", {}},
    {7, nullptr, nullptr, {centralA, centralB, segmentAB}},
    {8, nullptr, nullptr, {centralA, centralB, centralC}},
    {9, nullptr, nullptr, {}},
    {10, nullptr, nullptr, {}},
    {11, "A1", "A3", {}},
    {12, nullptr, nullptr, {{"2-2-1-6", {"d"}, "d'"}}},
    {13, "M", "M1", {}},
    {14, nullptr, nullptr, {{"2-2-1-3", {"[OM]", "M"}, "d"}}},
    {15, "P", "P1", {}},
};

} // namespace talvinor::testing
