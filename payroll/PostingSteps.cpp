/*
 * Folds one employee's period into the company record and the employee's Form W-2 box 12, as steps
 * that work on the global EmployeeRec, CompanyRec and StateTaxRec. Each step reads the current
 * column of the employee now loaded, so the caller must load each employee before calling the
 * per-employee steps. The month-of-the-12th counts keep a per-employee flag beside each company
 * count, so an employee is counted at most once per month or quarter. The reminder text is chosen
 * from the pay date's month and day alone.
 */
#include "payroll/Posting.h"

#include "client/EmployeeLoop.h"
#include "client/EmployeeTaxTables.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/PayUtil.h"
#include "components/DateRoutines.h"
#include "components/NumberRoutines.h"
#include "components/StateTables.h"
#include "components/TextRoutines.h"
#include "platform/AppMessageBox.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// Indexed by quarter - 1 in PostTaxLiabilities to set the company's quarter end.
const char* const kQuarterEndDates[] = {"03/31/2026", "06/30/2026", "09/30/2026", "12/31/2026"};

const QString kMonthEndReminder = QStringLiteral(
    "The payroll which has just been posted may have~been  the  final  pay  period  of  the month. Check~your  records  "
    "and  if this is the case,  don't forget~to execute the \"Close Month\" command.");
const QString kQuarterEndReminder = QStringLiteral(
    "The payroll which has just been posted may have~been  the  final  pay  period of the quarter.  Check~your records  "
    "and  if  this  is the case,  don't forget~to execute the \"Close Quarter\" command.");

// Counts the current employee, once, for a month whose 12th lies in the open pay period: the
// returns' counts of employees paid for the period including the 12th.
void CountOnceForThe12th(RecordBool& counted, std::int32_t& count, int month)
{
    const CompanyRecord& c = CompanyRec;
    // The flag is set only here, so a later posting in the same month finds it set and does not
    // add to count again.
    if (!counted && IsDateInRange(DateToText(QDate(2026, month, 12)), c.PayDateFrom.get(), c.PayDateTo.get())) {
        counted = true;
        ++count;
    }
}

// Box 12 entries 1..5 belong to posting; entries from 6 on are typed on the Form W-2 screen.
constexpr int kPostedBox12Entries = 5;

// Puts code and amount into the first empty entry of 1..5; when those are taken, into an entry
// from 6 on that holds the same code (placed there by an earlier posting) or else the first empty
// one. A typed entry is never overwritten. False when no entry is left.
bool PutBox12(const QString& code, double amount)
{
    EmployeeRecord& e = EmployeeRec;
    // RebuildW2Box12 blanks entries 1..5 before placing codes, so codes fill them in the order
    // they are put.
    for (int entry = 1; entry <= kPostedBox12Entries; ++entry) {
        if (IsBlank(e.FW2Box12Code[entry].get())) {
            e.FW2Box12Code[entry] = code;
            e.FW2Box12Amt[entry] = amount;
            return true;
        }
    }
    // Stays 0 when entries 6..12 hold neither this code nor a blank; then the code is reported
    // back as unplaced.
    int target = 0;
    for (int entry = kPostedBox12Entries + 1; entry <= 12 && target == 0; ++entry) {
        if (e.FW2Box12Code[entry].get().trimmed().compare(code, Qt::CaseInsensitive) == 0)
            target = entry;
    }
    for (int entry = kPostedBox12Entries + 1; entry <= 12 && target == 0; ++entry) {
        if (IsBlank(e.FW2Box12Code[entry].get()))
            target = entry;
    }
    if (target == 0)
        return false;
    e.FW2Box12Code[target] = code;
    e.FW2Box12Amt[target] = amount;
    return true;
}

// An earlier posting may have left the code from entry 6 on; with nothing to report now, it goes.
void RemovePostedBox12(const QString& code)
{
    EmployeeRecord& e = EmployeeRec;
    // Clears every entry from 6 on holding the code, compared trimmed and without case, not just
    // the first.
    for (int entry = kPostedBox12Entries + 1; entry <= 12; ++entry) {
        if (e.FW2Box12Code[entry].get().trimmed().compare(code, Qt::CaseInsensitive) == 0) {
            e.FW2Box12Code[entry] = QString();
            e.FW2Box12Amt[entry] = 0;
        }
    }
}

} // namespace

int QuarterOfMonth(int month)
{
    // For example, month 7 gives 6 / 3 + 1 = 3, and month 12 gives 4.
    return (month - 1) / 3 + 1;
}

int MonthOfQuarter(int month)
{
    // For example, month 7 gives 6 % 3 + 1 = 1, and month 5 gives 2.
    return (month - 1) % 3 + 1;
}

int PeriodDays(int processFrequency)
{
    // Frequencies 2, 3 and 4 give 14, 15 and 30 days; any other value, weekly included, gives 7.
    switch (processFrequency) {
    case 2:
        return 14;
    case 3:
        return 15;
    case 4:
        return 30;
    default:
        return 7;
    }
}

void TakeEmployeeLiabilities(PeriodLiabilities& liabilities)
{
    // A salaried employee's regular time goes into the days-paid group, anyone else's into
    // hours-paid.
    EmployeeRecord& e = EmployeeRec;
    (e.Salaried ? e.DaysPaid : e.HoursPaid)[kCurrentColumn] = e.RegularTime;
    e.OverTimePaid[kCurrentColumn] = e.OverTime;
    e.HolidayPaid[kCurrentColumn] = e.HolidayTime;
    e.VacationPaid[kCurrentColumn] = e.VacationTime;
    e.SickTimePaid[kCurrentColumn] = e.SickTime;
    e.OtherTimePaid[kCurrentColumn] = e.OtherTime;
    liabilities.futa += e.FUTALib[kCurrentColumn];
    // Social Security and Medicare each take both the employee's tax and the matching liability
    // field of the current column.
    liabilities.socialSecurity += e.FICATax[kCurrentColumn] + e.FICALib[kCurrentColumn];
    liabilities.medicare += e.MedicareTax[kCurrentColumn] + e.MedicareLib[kCurrentColumn];
    liabilities.incomeTax += e.FederalTax[kCurrentColumn];
}

void PostTaxLiabilities(const PeriodLiabilities& liabilities)
{
    int month = 0;
    int day = 0;
    int year = 0;
    // Every index below comes from the pay date. For example, 05/15 gives quarter 2, so
    // F940Amount[15] and TaxLibMonth[2][15].
    SplitDateStr(CompanyRec.PayDate.get(), month, day, year);
    const double futa = liabilities.futa;
    const double socialSecurity = liabilities.socialSecurity;
    const double medicare = liabilities.medicare;
    const double incomeTax = liabilities.incomeTax;

    const int quarter = QuarterOfMonth(month);
    CompanyRecord& c = CompanyRec;
    c.F940Amount[13 + quarter] += futa;
    // Slot 18 is recomputed as the sum of the four quarter slots 14..17 rather than increased, so
    // it always matches them.
    c.F940Amount[18] = c.F940Amount[14] + c.F940Amount[15] + c.F940Amount[16] + c.F940Amount[17];

    // The rows of TaxLibMonth are the three months of the quarter, not months 1..12, and the
    // columns are the days 1..31.
    c.TaxLibMonth[MonthOfQuarter(month)][day] += socialSecurity + medicare + incomeTax;
    c.TaxLiabilityMonth[month] = RoundToDecimals(c.TaxLiabilityMonth[month] + socialSecurity + medicare + incomeTax, 2);
    // The quarter total is rebuilt from the day cells, and each month's total goes into column 32.
    c.TaxLibQtr = 0;
    for (int m = 1; m <= 3; ++m) {
        double total = 0;
        for (int d = 1; d <= 31; ++d)
            total += c.TaxLibMonth[m][d];
        c.TaxLibMonth[m][32] = total;
        c.TaxLibQtr += total;
    }

    c.CurrentQuarter = quarter;
    c.QuarterEndDate = QString::fromLatin1(kQuarterEndDates[quarter - 1]);
}

void AddNewJerseyMonthTotals(int month)
{
    EmployeeRecord& e = EmployeeRec;
    // The employee's work-state index is one above StateCodeIndex's value for NJ.
    if (e.WorkStateIndex != StateCodeIndex(QStringLiteral("NJ")) + 1)
        return;
    CompanyRecord& c = CompanyRec;
    // The state tax is added even without gross pay; only the covered-worker count needs gross
    // pay.
    c.NJIncomeTaxMonth[month] = RoundToDecimals(c.NJIncomeTaxMonth[month] + e.StateTax[kCurrentColumn], 2);
    if (e.GrossWages[kCurrentColumn] <= 0)
        return;
    // All 12 months are tried, but only months whose 12th falls between PayDateFrom and PayDateTo
    // count.
    for (int m = 1; m <= 12; ++m)
        CountOnceForThe12th(e.NJCoveredMonth[m], c.NJCoveredWorkers[m], m);
}

void AddPaidForThe12th()
{
    EmployeeRecord& e = EmployeeRec;
    // Pay is wages or tips: gross pay may leave tips out.
    if (RoundToDecimals(e.GrossWages[kCurrentColumn], 2) <= 0 && RoundToDecimals(e.Tips[kCurrentColumn], 2) <= 0)
        return;
    // Months 3, 6, 9 and 12 are the last month of each quarter.
    for (int quarter = 1; quarter <= 4; ++quarter)
        CountOnceForThe12th(e.PaidForThe12th[quarter], CompanyRec.EmployeesPaidForThe12th[quarter], quarter * 3);
}

void AddBaseWeeks()
{
    EmployeeRecord& e = EmployeeRec;
    double gross = e.GrossWages[kCurrentColumn];
    // When gross wages exclude tips, the tips are added here, so the weekly share always includes
    // them.
    if (!CompanyRec.IncludeTips)
        gross += e.Tips[kCurrentColumn];

    double weekly = 0;
    int weeks = 0;
    // Semi-monthly (3) counts as two weeks, like biweekly. For example, a 4 period of 1,000.00
    // gives a weekly 250.00 and 4 weeks when it reaches BaseWages.
    switch (e.Frequency) {
    case 1:
        weekly = gross;
        weeks = 1;
        break;
    case 2:
    case 3:
        weekly = gross / 2;
        weeks = 2;
        break;
    case 4:
        weekly = gross / 4;
        weeks = 4;
        break;
    default:
        return;
    }
    if (RoundToDecimals(weekly, 2) <= 0)
        return;
    // The state record is loaded only after the zero-pay return, so employees without pay skip the
    // lookup.
    GotoEmployeeState();
    if (weekly >= StateTaxRec.BaseWages)
        e.BaseWeeks += weeks;
}

std::vector<Box12Amount> RebuildW2Box12()
{
    EmployeeRecord& e = EmployeeRec;
    // Only the posted entries 1..5 are cleared; the typed entries from 6 on are kept, apart from
    // codes that put removes or overwrites.
    for (int entry = 1; entry <= kPostedBox12Entries; ++entry) {
        e.FW2Box12Code[entry] = QString();
        e.FW2Box12Amt[entry] = 0;
    }

    std::vector<Box12Amount> unplaced;
    // A code with 0.00 is no entry of the W-2 (all third-party sick pay taxable leaves code J at 0.00).
    const auto put = [&](const QString& code, double amount) {
        // Rounding first means an amount below half a cent also counts as 0.00 and removes a stale
        // entry.
        if (RoundToDecimals(amount, 2) == 0)
            RemovePostedBox12(code);
        else if (!PutBox12(code, amount))
            unplaced.push_back({code, amount});
    };
    // Every plan with deferrals gets its own code: a second plan's deferrals belong on the W-2 too.
    const struct {
        const TPeriodAmounts* amounts;
        const char* code;
    } plans[] = {{&e.Plan401k, "D"}, {&e.Plan403b, "E"}, {&e.Plan408k6, "F"}, {&e.Plan457b, "G"}, {&e.IRASimple, "S"}};
    for (const auto& plan : plans) {
        const double deferred = (*plan.amounts)[kYearToDateColumn];
        if (RoundToDecimals(deferred, 2) > 0) {
            put(QString::fromLatin1(plan.code), deferred);
            // The box 13 marks are only set here, never cleared.
            e.FW2Box13Chk2 = true;
        }
    }
    if (e.GTLIAmount[kYearToDateColumn] != 0)
        put(QStringLiteral("C"), e.GTLIAmount[kYearToDateColumn]);
    if (e.TPSPGross[kYearToDateColumn] != 0) {
        // Code J carries only the non-taxable part. The mark is set whenever there is third-party
        // sick pay, even when that part is 0.00 and no code is stored.
        put(QStringLiteral("J"), e.TPSPGross[kYearToDateColumn] - e.TPSPTaxable[kYearToDateColumn]);
        e.FW2Box13Chk3 = true;
    }
    if (e.Tips[kYearToDateColumn] != 0)
        put(QStringLiteral("TP"), e.Tips[kYearToDateColumn]);
    if (e.QualifiedOT[kYearToDateColumn] != 0)
        put(QStringLiteral("TT"), e.QualifiedOT[kYearToDateColumn]);
    return unplaced;
}

QString ReminderText(int iMonth, int iDay)
{
    // Months 1, 2, 4, 5, 7, 8, 10 and 11 may get the month-end text and months 3, 6 and 9 the
    // quarter-end text. December gets none. For example, day 22 of month 2 gives the month-end
    // text, and day 24 of month 3 gives none.
    switch (iMonth) {
    case 1:
    case 5:
    case 7:
    case 8:
    case 10:
        return iDay > 24 ? kMonthEndReminder : QString();
    case 2:
        return iDay > 21 ? kMonthEndReminder : QString();
    case 4:
    case 11:
        return iDay > 23 ? kMonthEndReminder : QString();
    case 3:
        return iDay > 24 ? kQuarterEndReminder : QString();
    case 6:
    case 9:
        return iDay > 23 ? kQuarterEndReminder : QString();
    default:
        return QString();
    }
}

void ShowReminder(int iMonth, int iDay)
{
    const QString text = ReminderText(iMonth, iDay);
    if (!text.isEmpty())
        AppMessageBox(text, QCoreApplication::applicationName(), MbOk);
}
