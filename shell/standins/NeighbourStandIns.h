#pragma once
// Stand-ins for the remaining services that start-up calls, until their own code is built. Each
// notes its call and does the least its caller relies on:
// - LoadComparisonLists (glass equivalents, equivalents/): the comparison window does not exist
//   yet; the counting record set is not touched.
// - ResetPrintBaseSizes (printing, printing/): the doublet printout does not exist yet.
// - ResetFinderEcoFilter, ResetFinderMouldFilter (glass selection, selection/): the quick finder
//   does not exist yet.
// - RestoreTaggedGlasses (the tag panel of the main window): tagging comes with its own code;
//   until then no slot is restored and the tag panel is switched off.
// - CNewMsg (what's-new notes): no note is shown yet.
#include <string>

#include <QPointer>
#include <QTimer>

namespace orv {

class Recordset;

void LoadComparisonLists(const Recordset& recordset);
void ResetPrintBaseSizes(short size);
void ResetFinderEcoFilter();
void ResetFinderMouldFilter();
void RestoreTaggedGlasses();
class CNewMsg {
public:
    void UseThisTimer(QTimer* tmrToUse);
    void Display(int nMsgItem, bool bWithDelay, float sWaitInMillSec);

private:
    QPointer<QTimer> m_timer;
};

// The one process-wide instance.
CNewMsg& NewMsg();

}  // namespace orv
