/*
 * Declares the calculation routine of each calculated page. Calculate's sequence calls the
 * one-argument routines once per run, and the copy-taking ones for copies 0 up to their copy
 * counter, capped at the store's copy count. Routines that repeat other pages' answers rely on
 * that order.
 */
#pragma once

namespace Tolvane5 {

class CalcContext;

// The calculation routine of every calculated page. A per-copy routine takes the copy number.

void CalcForm14_0F(CalcContext &context);
void CalcForm14_0B(CalcContext &context);
// These are the continuation sheets of form 14.0's kin and survivor lists. They run per copy,
// after the medical and suit schedules.
void CalcForm14_0KinCont(CalcContext &context, int copy);
void CalcForm14_0SurvCont(CalcContext &context, int copy);

void CalcForm14_01(CalcContext &context);
void CalcForm14_1(CalcContext &context, int copy);
void CalcForm14_2F(CalcContext &context, int copy);
void CalcForm14_2B(CalcContext &context);
void CalcForm14_3F(CalcContext &context, int copy);
void CalcForm14_3B(CalcContext &context);
void CalcForm14_4(CalcContext &context);

void CalcForm22_0F(CalcContext &context);
void CalcForm22_0B(CalcContext &context);
void CalcForm22_01(CalcContext &context);
void CalcForm22_1(CalcContext &context, int copy);
void CalcForm22_2(CalcContext &context);
void CalcForm22_3(CalcContext &context, int copy);
void CalcForm22_4(CalcContext &context);

void CalcForm22_5F(CalcContext &context);
void CalcForm22_5B(CalcContext &context);
void CalcForm22_6(CalcContext &context);
void CalcForm22_7(CalcContext &context);

void CalcMedical(CalcContext &context, int copy);
void CalcSuit(CalcContext &context, int copy);
void CalcRetainer_1(CalcContext &context);
void CalcRetainer_2(CalcContext &context);
void CalcApplicationAttyFee(CalcContext &context);
void CalcEntryAttyFees(CalcContext &context);
void CalcForm15_7(CalcContext &context, int copy);
void CalcCPID(CalcContext &context, int copy);

} // namespace Tolvane5
