// Generated from forms/layout.json by scripts/forms/make_headers.py; do not edit. Change
// forms/layout.json and regenerate with /usr/bin/python3 scripts/forms/make_forms.py;
// test_formsconsistency proves this file current.
#pragma once

#include <array>

namespace Tolvane5 {

// What every copy of a page holds and how tall its panel is while the page is shown.
struct PageLayout
{
    int lastAnswer; // the highest answer index
    int panelHeight; // in pixels
};

inline constexpr int kLayoutPageCount = 40;
inline constexpr std::array<PageLayout, kLayoutPageCount> kPageLayouts = {{
    {50, 1100}, // page 0
    {50, 1500}, // page 1
    {75, 1500}, // page 2
    {50, 1100}, // page 3
    {125, 1550}, // page 4
    {25, 1350}, // page 5
    {100, 1450}, // page 6
    {25, 900}, // page 7
    {50, 1550}, // page 8
    {50, 1550}, // page 9
    {50, 1550}, // page 10
    {50, 1500}, // page 11
    {25, 1100}, // page 12
    {50, 1550}, // page 13
    {100, 1550}, // page 14
    {50, 1550}, // page 15
    {25, 1550}, // page 16
    {100, 1500}, // page 17
    {125, 1550}, // page 18
    {125, 1550}, // page 19
    {125, 1550}, // page 20
    {100, 1550}, // page 21
    {25, 1150}, // page 22
    {25, 1100}, // page 23
    {25, 1100}, // page 24
    {25, 1100}, // page 25
    {25, 1100}, // page 26
    {50, 1450}, // page 27
    {200, 1750}, // page 28
    {200, 1750}, // page 29
    {200, 1750}, // page 30
    {200, 1750}, // page 31
    {100, 1250}, // page 32
    {200, 1550}, // page 33
    {200, 1300}, // page 34
    {200, 1500}, // page 35
    {200, 1450}, // page 36
    {200, 1750}, // page 37
    {200, 1750}, // page 38
    {200, 1750}, // page 39
}};

// The expense schedules (pages 14 and 17): the printed lines of a sheet, their size in
// points, and the width of each schedule's description column in inches.
inline constexpr int kScheduleLinesPerSheet = 37;
inline constexpr double kSchedulePointSize = 12;
inline constexpr double kMedicalScheduleColumnInches = 5.2;
inline constexpr double kSuitScheduleColumnInches = 5.29;

// The worksheet printouts (pages 28 to 30): the persons of a kin page and the widths of its
// six columns in twips, and the lines of an accounting or time page.
inline constexpr int kKinPrintoutPersonsPerPage = 21;
inline constexpr std::array<int, 6> kKinPrintoutColumnTwips = {3600, 1500, 1000, 1740, 800, 1440};
inline constexpr int kLinePrintoutLinesPerPage = 49;

} // namespace Tolvane5
