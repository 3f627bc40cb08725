#include "printplan.h"

#include "answers/answerstore.h"
#include "rtfdocument.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

using S = PrintStep;

constexpr S page(int number)
{
    return {S::Page, number};
}

// Every copy in use of a page, as its counter in the page catalogue says.
constexpr S allCopies(int number)
{
    return {S::AllCopies, number};
}

const S kGeneralInformation[] = {page(0)};
const S kKinWk[] = {{S::KinWk}};
const S kAccountingWk[] = {{S::AccountingWk}};
const S kTimeWk[] = {{S::TimeWk}};
const S kForm14_0[] = {page(1), page(2), allCopies(18), allCopies(19)};
const S kForm14_01[] = {page(25)};
// Every copy of the waiver prints: each holds the names of 34 signers.
const S kForm14_1[] = {allCopies(3)};
const S kForm14_2[] = {allCopies(4), page(5)};
const S kForm14_3[] = {allCopies(6), page(7)};
const S kForm14_4[] = {page(26)};
const S kForm15_7[] = {allCopies(27)};
const S kForm22_0[] = {page(8), page(9)};
const S kForm22_01[] = {page(24)};
const S kForm22_1[] = {allCopies(10)};
const S kForm22_2[] = {page(11)};
const S kForm22_3[] = {allCopies(12)};
const S kForm22_4[] = {page(13)};
const S kForm22_5[] = {page(33), page(34)};
const S kForm22_6[] = {page(35)};
const S kForm22_7[] = {page(36)};
const S kApplAttyFees[] = {page(22)};
const S kJEAttyFees[] = {page(23)};
const S kMedExps[] = {allCopies(14)};
const S kSuitExps[] = {allCopies(17)};
const S kRetainer[] = {page(15), page(16)};
// One confidential sheet per person: every copy the user has added.
const S kCPID[] = {allCopies(32)};

enum Tab { Worksheets, WrongfulDeath, Minors, AdultWards, Miscellaneous };

const PrintBox kBoxes[] = {
    {u"cbxGeneralInformation", u"General Information", Worksheets, kGeneralInformation},
    {u"cbxKinWk", u"Kin/Survivor/Claimant Worksheet", Worksheets, kKinWk},
    {u"cbxAccountingWk", u"Accounting Worksheet", Worksheets, kAccountingWk},
    {u"cbxTimeWk", u"Time and Services Worksheet", Worksheets, kTimeWk},
    {u"cbx14_0", u"Form 14.0 Application to Approve Settlement and Distribution ...", WrongfulDeath,
        kForm14_0},
    {u"cbx14_01", u"Form 14.01 Entry Setting Hearing and Ordering Notice", WrongfulDeath,
        kForm14_01},
    {u"cbx14_1", u"Form 14.1 Waiver and Consent", WrongfulDeath, kForm14_1},
    {u"cbx14_2", u"Form 14.2 Entry Approving Settlement and Distribution ...", WrongfulDeath,
        kForm14_2},
    {u"cbx14_3", u"Form 14.3 Report of Distribution", WrongfulDeath, kForm14_3},
    {u"cbx14_4", u"Form 14.4 Entry Approving Report of Distribution", WrongfulDeath, kForm14_4},
    {u"cbx15_7", u"Form 15.7 Application for Authority to Expend Funds", Miscellaneous, kForm15_7},
    {u"cbx22_0", u"Form 22. 0 Application to Settle a Minor's Claim ...", Minors, kForm22_0},
    {u"cbx22_01", u"Form 22.01 Entry Setting Hearing and Ordering Notice", Minors, kForm22_01},
    {u"cbx22_1", u"Form 22.1 Waiver and Consent", Minors, kForm22_1},
    {u"cbx22_2", u"Form 22.2 Entry Approving Settlement of a Minor's Claim", Minors, kForm22_2},
    {u"cbx22_3", u"Form 22.3 Verification of Receipt and Deposit", Minors, kForm22_3},
    {u"cbx22_4", u"Form 22.4 Report of Distribution and Entry", Minors, kForm22_4},
    {u"cbx22_5", u"Form 22. 5 Application to Settle Claim of Adult Ward", AdultWards, kForm22_5},
    {u"cbx22_6", u"Form 22.6 Entry Approving Settlement of Adult Ward's Claim", AdultWards,
        kForm22_6},
    {u"cbx22_7", u"Form 22.7 Report of Distribution and Entry", AdultWards, kForm22_7},
    {u"cbxApplAttyFees", u"Application for Attorney Fees", Miscellaneous, kApplAttyFees},
    // The fee agreement is filed with the application it supports, before the entry on it.
    {u"cbxRetainer", u"Retainer Agreement", Miscellaneous, kRetainer},
    {u"cbxJEAttyFees", u"Judgment Entry for Attorney Fees", Miscellaneous, kJEAttyFees},
    {u"cbxMedExps", u"Itemization of Medical Expenses and Proposed Payees", Miscellaneous,
        kMedExps},
    {u"cbxSuitExps", u"Itemization of Suit Expenses", Miscellaneous, kSuitExps},
    // The confidential sheets are kept apart from the public file: they come last.
    {u"cbxCPID", u"Confidential Personal Information", Miscellaneous, kCPID},
};

struct BoxNote
{
    const char16_t *box;
    const char16_t *note;
};

// The medical schedule takes its rows from the minors' and wards' category of the accounting: a
// wrongful-death case's hospital bills (its own category) never appear on it.
constexpr BoxNote kBoxNotes[] = {
    {u"cbxMedExps",
        u"For the claim of a minor or an adult ward: lists the accounting rows whose minor/ward "
        u"category is Medical Expenses or Other Expenses."},
    {u"cbxSuitExps", u"Lists the accounting rows whose category (either side) is Suit Expenses."},
};

// The tab order of the dialog differs from the document order only for form 15.7, which heads
// the miscellaneous tab.
const char16_t *const kTabOrder[] = {
    u"cbxGeneralInformation",
    u"cbxKinWk",
    u"cbxAccountingWk",
    u"cbxTimeWk",
    u"cbx14_0",
    u"cbx14_01",
    u"cbx14_1",
    u"cbx14_2",
    u"cbx14_3",
    u"cbx14_4",
    u"cbx22_0",
    u"cbx22_01",
    u"cbx22_1",
    u"cbx22_2",
    u"cbx22_3",
    u"cbx22_4",
    u"cbx22_5",
    u"cbx22_6",
    u"cbx22_7",
    u"cbx15_7",
    u"cbxApplAttyFees",
    u"cbxJEAttyFees",
    u"cbxMedExps",
    u"cbxSuitExps",
    u"cbxRetainer",
    u"cbxCPID",
};

// Every copy in use; when the page opens the document its copy 0 comes whole even with no copy
// in use. A counter beyond the store's hundred copies prints the copies the store holds.
void addAllCopies(RtfDocument &document, int pageNumber, int copies)
{
    copies = std::min(copies, CopyCount);
    int copy = 0;
    if (!document.documentStarted()) {
        document.AddPage(pageNumber, 0);
        copy = 1;
    }
    for (; copy < copies; ++copy)
        document.AppendPage(pageNumber, copy);
}

} // namespace

std::span<const PrintBox> PrintBoxes()
{
    return kBoxes;
}

QStringList PrintSelectionTabs()
{
    return {QStringLiteral("Worksheets"), QStringLiteral("Wrongful Death"),
        QStringLiteral("Minor's Claims"), QStringLiteral("Adult Wards"),
        QStringLiteral("Miscellaneous")};
}

QList<const PrintBox *> PrintBoxesOfTab(int tab)
{
    QList<const PrintBox *> boxes;
    for (const char16_t *name : kTabOrder) {
        const PrintBox *box = FindPrintBox(QString::fromUtf16(name));
        if (box->tab == tab)
            boxes.append(box);
    }
    return boxes;
}

const PrintBox *FindPrintBox(const QString &name)
{
    const QString full = name.startsWith(u"cbx") ? name : QStringLiteral("cbx") + name;
    for (const PrintBox &box : kBoxes) {
        if (full == box.name)
            return &box;
    }
    return nullptr;
}

void BuildPrintDocument(TAnswer &store, RtfDocument &document,
    const QList<const PrintBox *> &ticked, const PrintoutHeading &heading)
{
    for (const PrintBox &box : kBoxes) {
        if (!ticked.contains(&box))
            continue;
        for (const PrintStep &step : box.steps) {
            switch (step.kind) {
            case PrintStep::Page:
                document.AddPage(step.page, 0);
                break;
            case PrintStep::AllCopies:
                addAllCopies(document, step.page, store.counter(PageAt(step.page).counter));
                break;
            case PrintStep::KinWk:
                SendKinWk(store, document, heading);
                break;
            case PrintStep::AccountingWk:
                SendAccountingWk(store, document, heading);
                break;
            case PrintStep::TimeWk:
                SendTimeWk(store, document, heading);
                break;
            }
        }
    }
}

QString PrintBoxNote(const PrintBox &box)
{
    for (const BoxNote &entry : kBoxNotes) {
        if (QStringView(entry.box) == QStringView(box.name))
            return QString::fromUtf16(entry.note);
    }
    return {};
}

} // namespace Tolvane5
