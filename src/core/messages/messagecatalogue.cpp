/*
 * Turns a message number into the text the error dialog shows, and turns a digit into an added
 * instruction sentence. MessageText finds the number in a constant table kept in ascending order,
 * using binary search. If the table has no such entry, it returns a fallback sentence that names
 * the number. Only message 2118 uses the merge position: its page and variable numbers are
 * appended to the stored text. AddedInstruction indexes a second table of ten sentences by the
 * digit and returns an empty string outside 0 to 9. Both functions only read constant tables, so
 * they keep no state and need no call order.
 */
#include "messagecatalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Tolvane5 {

namespace {

// One numbered message. The array below must list these in ascending number order, because the
// lookup depends on that order.
struct CatalogueEntry
{
    // The number callers pass to MessageText. If a number appeared twice, lower_bound would return
    // the first of the two, so the later entry could never be shown.
    int number;
    // The whole dialog text, which already begins with its own number, so callers never prefix it.
    const char16_t *text;
};

// Texts exactly as the dialog shows them, trailing blanks included.
constexpr CatalogueEntry kCatalogue[] = {
    {1100, u"1100-Error messages go here"},
    {1106,
        u"1106 -You can't delete a file if it is currently opened. Click on File|New to clear "
        u"Tolvane and then delete the file. "},
    {1129, u"1129-Bad Tag. Please call Brackenfield Software about this error. "},
    {1155,
        u"1155-Word Processing Error. You must have MS Word installed for Send to Word Processor "
        u"to work. If Word is not available, use the Print function which will send the file to "
        u"your default RTF editor - WordPad (Windows) or TextEdit (Mac). "},
    {1200, u"1200-Error in Margins"},
    {1201, u"1201-TotalForm14_0aPages. You have exceeded the 99-page limit for kin on Form 14.0. "},
    {1202,
        u"1202-TotalForm14_0bPages. You have exceeded the 99-page limit for survival claimants "
        u"on Form 14.0. "},
    {1203,
        u"1203-TotalForm14_1Pages. You have exceeded the 99-page limit for individuals on Form "
        u"14.1. "},
    {1204,
        u"1204-TotalForm14_2Pages. You have exceeded the 99-page limit for individuals on Form "
        u"14.2. "},
    {1205,
        u"1205-TotalForm14_3Pages. You have exceeded the 99-page limit for individuals on Form "
        u"14.3. "},
    {1206,
        u"1206-TotalForm22_1Pages. You have exceeded the 99-page limit for individuals on Form "
        u"22.1. "},
    {1207,
        u"1207-TotalMedPages. You have exceeded the 99-page limit for medical expenses and "
        u"proposed payees on Form 22.0. "},
    {1208,
        u"1208-TotalSuitPages. You have exceeded the 99-page limit for suit expenses on Form "
        u"22.0. "},
    {1300, u"1300-ErrorMessage. "},
    {1308, u"1308-FormKeyDown. This answer is overrideable. Select Override on the Options menu. "},
    {1309, u"1309-FormKeyDown. This answer is overrideable. Select Override on the Options menu. "},
    {1314,
        u"1314-FormShow. This is NOT an error. You have more than 8 windows open, you may want "
        u"to close one or more forms that you're not using. Use the Close Active command on the "
        u"Window menu. "},
    {1321, u"1321-PageListToInputComponent. "},
    {1323, u"1323-ReduceControl. "},
    {1327,
        u"1327-Unable to locate or load the RTF file that represents the requested Display "
        u"page. "},
    {1400, u"1400-Error messages go here. "},
    {1401, u"1401-Clear page error in Main. "},
    {1402, u"1402-Form create error in multiple. "},
    {1403, u"1403-ContinuationDlg error in Main. "},
    {1404, u"1404-PresentContinuationDlg error in Main. "},
    {1405, u"1405-DisplayKinWorksheet error in Main. "},
    {1500, u"1500-Reserved."},
    {1501,
        u"1501-The directory choice is not valid. You'll need to reset the default TL5file "
        u"location when the dialog opens. The default path is C:\\Brackenfield\\Tolvane5\\Files\\"},
    {1503, u"1503-The directory you chose does not exist or there is an access problem."},
    {1600, u"1600-Error messages go here"},
    {1700, u"1700-Error messages go here"},
    {1800, u"1800-Error messages go here"},
    {1900, u"1900-Error messages go here"},
    {2000, u"2000-Error messages go here. "},
    {2100, u"2100-Error messages go here"},
    {2101, u"2101-ConvertTeens. There was a dollar error on the attorney fee form. "},
    {2102, u"2102-ConvertDate. Tolvane was unable to convert a date to a string. "},
    {2106, u"2106-GetNumFromText. Possible bad RTF template file. "},
    {2107, u"2107-GetNumFromText. Possible bad RTF template file. "},
    {2108, u"2108-DisplayAbbrFileName. "},
    {2109,
        u"2109-Float2Dollar. An error occurred when Tolvane attempted to convert real number to "
        u"a text representation. "},
    {2110,
        u"2110-InsertString. This error occurs as Tolvane substitutes text for the variables in "
        u"the RTF template. This can occur when the RTF has been corrupted and reinstalling "
        u"Tolvane should fix the problem. "},
    {2111,
        u"2111-MakeReal. An error occurred while Tolvane was attempting to read a real number, "
        u"ie., converting one of your text entries to a real number. Check your entries. "},
    {2112,
        u"2112-MakeReal_2. An error occurred while Tolvane was attempting to read a real number, "
        u"ie., converting one of your text entries to a real number. Check your entries. "},
    {2113,
        u"2113-MakeTab. An error occurred decoding a tab position in the screen/print TXT "
        u"file. "},
    {2114, u"2114-Remove Asterisk. "},
    {2115, u"2115-RemoveCommasAndSigns. "},
    {2116, u"2116-RemoveHyphens. "},
    {2117,
        u"2117-Str2Float_4. An error occurred while Tolvane was converting an entry to a real "
        u"number. "},
    {2118,
        u"2118-Str2Float_P. An error occurred while Tolvane was converting an entry to a real "
        u"number. This can occur when a date field contains text that it cannot read. When in "
        u"doubt, use MM/DD/YY format and let Tolvane do the conversions. If available: Page - "},
    {2119,
        u"2119-Str2Float_0. An error occurred while Tolvane was converting an entry to a real "
        u"number. "},
    {2120,
        u"2120-Str2Float_2. An error occurred while Tolvane was converting an entry to a real "
        u"number. "},
    {2121,
        u"2121-Str2Int. An error occurred while Tolvane was converting an entry to an integer "
        u"number. "},
    {2123,
        u"2123-TransferDocument. This error occurs as Tolvane substitutes text for the "
        u"variables in the RTF template. This can occur when the RTF has been corrupted and "
        u"reinstalling Tolvane may fix the problem. "},
    {2124, u"2124-TrimStr. "},
    {2125,
        u"2125-TransferAnswers. This error occurs as Tolvane substitutes text for the variables "
        u"in the RTF template. This can occur when the RTF has been corrupted and reinstalling "
        u"Tolvane may fix the problem. "},
    {2126, u"2126-NumberToWords. "},
    {2127, u"2127-NumberToWords. "},
    {2139,
        u"2139-Font reduction below zero. This error usually denotes a corrupt RTF file. "
        u"Reinstallation may fix this problem. "},
    {2200, u"2200-Error messages go here"},
    {2300, u"2300-Error messages go here"},
    {2400, u"2400-Error messages go here"},
    {2500, u"2500-Error messages go here"},
    {2600, u"2600-Error messages go here"},
    {2700, u"2700-Error messages go here"},
    {2800, u"2800-Error messages go here"},
    {2900, u"2900-Error messages go here"},
    {3000, u"3000-Error messages go here"},
    {3100, u"3100-Error messages go here"},
    {3200, u"3200-Error messages go here"},
    {3300, u"3300-Error messages go here"},
    {3301, u"3301-An error occurred when Tolvane attempted to open the client file. "},
    {3302, u"3302-An error occurred when Tolvane checked the version number. "},
    {3303,
        u"3303-The client file is incomplete: it ends before the end of the case it holds. What "
        u"the file holds up to its end was read. "},
    {3304,
        u"3304-The client file holds more than any court paper prints: texts or worksheet rows "
        u"beyond what a paper shows were cut. "},
    {3400, u"3400-Error messages go here"},
    {3500, u"3500-Error messages go here"},
    {3600, u"3600-Error messages go here"},
    {3700, u"3700-Error messages go here"},
};

// Checks the order at compile time, so an entry added out of place fails the build instead of
// silently hiding entries from lower_bound. It checks only ascending order, so a repeated number
// would still compile.
static_assert(
    std::is_sorted(std::begin(kCatalogue), std::end(kCatalogue),
        [](const CatalogueEntry &a, const CatalogueEntry &b) { return a.number < b.number; }),
    "the catalogue is looked up by binary search");

// Indexed directly by the digit passed to AddedInstruction. Entry 0 is empty, so digit 0 gives the
// same empty result as a digit outside the range. The ten entries cover the digits 0 to 9.
constexpr std::array<const char16_t *, 10> kAddedInstructions = {
    u"",
    u"One of Tolvane5 Demo's internal RTF or DAT files may be corrupted. If restarting doesn't fix "
    u"the problem it may be necessary to reinstall Tolvane5 Demo. ",
    u"You can probably click OK and continue. If this error persists, restart Tolvane5 Demo. If "
    u"this is a date-related error, find the page and field and fix it. ",
    u"Possible memory error. Close any other programs. ",
    u"Possible disk access error. It may be necessary to reinstall Tolvane5 Demo. ",
    u"An error occurred during a printing operation. Make sure your printer is ready. ",
    u"No two entries on a worksheet can have the same record number. The problem can be repaired "
    u"by assigning a non-conflicting record number. ",
    u"Calculation Error. An error occurred as Tolvane5 Demo attempted to make the calculations on "
    u"the schedule or form above.",
    u"This error is usually related to the Borland Database Engine installation or aliases. "
    u"Consult the last section of the Tolvane5 Demo manual for solutions. ",
    u"You must reduce the amount of text sent to the form referred to above. ",
};

} // namespace

// Only message 2118 reads `position`. Every other number ignores it, so a caller outside a merge
// can pass a default MergePosition whose fields are both 0.
QString MessageText(int messageNumber, const MergePosition &position)
{
    const auto *end = std::end(kCatalogue);
    // lower_bound returns the first entry whose number is not less than messageNumber. For
    // example, 1107 is not in the table, so it lands on the entry for 1129.
    const auto *found = std::lower_bound(std::begin(kCatalogue), end, messageNumber,
        [](const CatalogueEntry &entry, int number) { return entry.number < number; });
    // There are two misses: the search ran past the last entry (any number above 3700), or it
    // stopped at a larger number, as in the 1107 example. Both return the fallback, e.g.
    // "Unidentified error -  1107", with the two spaces kept.
    if (found == end || found->number != messageNumber)
        return QStringLiteral("Unidentified error -  ") + QString::number(messageNumber);

    // The stored text is converted as it stands, so the trailing blanks the dialog shows are kept.
    QString text = QString::fromUtf16(found->text);
    // The stored 2118 text ends with "Page - ", and the appended numbers complete it. For example,
    // page 4 and var 17 give "...If available: Page - 4; Var - 17".
    if (messageNumber == 2118) {
        text += QString::number(position.page) + QStringLiteral("; Var - ")
            + QString::number(position.var);
    }
    return text;
}

QString AddedInstruction(int digit)
{
    // Rejects negatives and anything from 10 up before the unsigned index below, so a bad digit
    // returns an empty string instead of reading outside the array.
    if (digit < 0 || digit >= int(kAddedInstructions.size()))
        return {};
    // The conversion to size_t happens only after the range check, so a negative digit never
    // reaches it and cannot turn into a huge index.
    return QString::fromUtf16(kAddedInstructions[std::size_t(digit)]);
}

} // namespace Tolvane5
