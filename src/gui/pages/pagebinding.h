#pragma once

#include "answers/answerstore.h"

class QWidget;

namespace Tolvane5 {

// Moves values between the controls of a page and the answers of the page copy it shows. A
// control finds its answer through its Tag alone; neither routine knows any page.

struct PageAnswers
{
    AnswerList answers;
    bool blankZeroPage = false; // zero amounts and percentages show empty
};

// Fills the children of `control`, and their children in turn, from the answers, and gives
// overridable fields the look of their override state. A control whose Tag lies outside the
// answers ends the filling of its container with code 14020.
void Answers2Components(QWidget *control, const PageAnswers &page);

// Stores the children of `control`, and their children in turn, into the answers. Every bound
// control is written, changed or not; override flags stay as they are.
void Components2Answers(QWidget *control, const AnswerList &answers);

// The answer a control of a page is bound to, as the two routines above find it through the
// control's class and Tag; -1 for a control without a Tag and for an edit that binds none.
int BoundAnswerIndex(const QWidget *control);

} // namespace Tolvane5
