#include "customplot/CustomScalesDialog.h"

#include <QGroupBox>
#include <QPushButton>

#include "customplot/CustomScales.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FontMap.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"
#include "services/core/CSWindow.h"
#include "services/core/DataEntry.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/ScalesRules.h"

namespace orv {

namespace {

constexpr double kFrameTop = 90;
constexpr double kFrameWidth = 2175;
constexpr double kFrameHeight = 2475;
constexpr double kButtonWidth = 1455;
constexpr double kButtonHeight = 375;
constexpr double kButtonTop = 3510;
constexpr double kButtonLeft[3] = {90, 1590, 3090};
constexpr double kRowTop[3] = {300, 1020, 1740};
const QString kDialogFace = QStringLiteral("MS Sans Serif");
// A fixed dialog without a control box.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

void BuildColumn(QGroupBox* frame, const char* const captions[3], TextBox* boxes[3]) {
    for (int i = 0; i < 3; ++i) {
        auto* label = new Label(frame);
        label->SetCaption(QString::fromLatin1(captions[i]));
        PlaceControl(label, 240, kRowTop[i], 1815, 240);
        auto* panel = new Panel3D(frame);
        panel->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(panel, 600, kRowTop[i] + 240, 1455, 375);
        boxes[i] = new TextBox(panel);
        boxes[i]->setFrame(false);
        boxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
        PlaceControl(boxes[i], 30, 30, 1395, 315);
    }
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmScaleCustom::FrmScaleCustom(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* parent)
    : Form(parent, kDialogFlags),
      m_editor(std::make_unique<CustomScalesEditor>(xQuantity, xRelative, yQuantity, yRelative)) {
    SetCaption("Scales");
    setFont(MakeFont(kDialogFace, 8.25, true));
    const QFont regular = MakeFont(kDialogFace, 8.25);
    SetClientSize(4650, 3975);
    static const char* const kYCaptions[3] = {"Top:", "Bottom:", "Grid spacing:"};
    static const char* const kXCaptions[3] = {"Left:", "Right:", "Grid spacing:"};
    frmY = new QGroupBox(this);
    frmY->setFont(regular);
    PlaceControl(frmY, 90, kFrameTop, kFrameWidth, kFrameHeight);
    BuildColumn(frmY, kYCaptions, txtY);
    frmX = new QGroupBox(this);
    frmX->setFont(regular);
    PlaceControl(frmX, 2370, kFrameTop, kFrameWidth, kFrameHeight);
    BuildColumn(frmX, kXCaptions, txtX);
    lblRange = new Label(this);
    lblRange->setFont(regular);
    lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(lblRange, 90, 2670, 4455, 735);
    lblRange->hide();

    // No button answers Enter: Enter in a box applies the typed value. Esc is Cancel.
    static const char* const kButtons[3] = {"&OK", "&Defaults", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        com[i] = new QPushButton(QString::fromLatin1(kButtons[i]), this);
        com[i]->setFont(regular);
        com[i]->setAutoDefault(false);
        com[i]->setDefault(false);
        PlaceControl(com[i], kButtonLeft[i], kButtonTop, kButtonWidth, kButtonHeight);
        connect(com[i], &QPushButton::clicked, this, [this, i] { ComClick(i); });
    }
    SetCancelButton(com[2]);
    for (int i = 0; i < 3; ++i) {
        for (const bool x : {false, true}) {
            TextBox* box = x ? txtX[i] : txtY[i];
            connect(box, &TextBox::GotFocus, this, [box] { SelectAllText(*box); });
            connect(box, &TextBox::KeyDown, this, [this, x, i](int key, int) {
                if (key == 13) ApplyBox(x, i);
            });
            connect(box, &TextBox::LostFocus, this, [this, x, i] {
                if (isVisible()) ApplyBox(x, i);
            });
        }
    }
    QWidget* order[9] = {txtY[0], txtY[1], txtY[2], txtX[0], txtX[1], txtX[2], com[0], com[1], com[2]};
    for (int i = 0; i + 1 < 9; ++i) setTabOrder(order[i], order[i + 1]);
}

FrmScaleCustom::~FrmScaleCustom() = default;

int FrmScaleCustom::Display(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* owner) {
    FrmScaleCustom dialog(xQuantity, xRelative, yQuantity, yRelative, owner);
    dialog.SetDestroyOnUnload(false);
    dialog.ShowModal();
    return dialog.m_result;
}

void FrmScaleCustom::OnLoad() {
    m_result = 0;
    QWidget* owner = parentWidget();
    const QIcon icon = owner && !owner->windowIcon().isNull() ? owner->windowIcon() : ProgramIcon("DOD2014");
    if (!icon.isNull()) SetIcon(icon);
    Refresh();
    lblRange->setVisible(true);
    setFixedSize(size());
    FitToTexts();
    txtY[0]->setFocus();
    SelectAllText(*txtY[0]);
    CSWindow().Center(this);
    SetMousePointer(pointer::Default);
}

void FrmScaleCustom::Refresh() {
    const std::string xName = m_editor->XCaption();
    const std::string yName = m_editor->YCaption();
    frmX->setTitle(Q(xName));
    frmY->setTitle(Q(yName));
    const CustomAxisScale& x = m_editor->X();
    const CustomAxisScale& y = m_editor->Y();
    txtX[0]->SetText(Q(ScaleEdgeText(x.first)));
    txtX[1]->SetText(Q(ScaleEdgeText(x.second)));
    txtX[2]->SetText(Q(ScaleGridText(x.grid)));
    txtY[0]->SetText(Q(ScaleEdgeText(y.first)));
    txtY[1]->SetText(Q(ScaleEdgeText(y.second)));
    txtY[2]->SetText(Q(ScaleGridText(y.grid)));
    lblRange->SetCaption(Q(RangeNoteText(PlotFramework().plotDataRange, xName, yName)));
}

void FrmScaleCustom::ApplyBox(bool xBox, int index) {
    TextBox& box = xBox ? *txtX[index] : *txtY[index];
    if (!IsValidNumber(box, false)) return;  // no number: the box keeps its text, the value stays
    if (const std::optional<float> value = ParseScaleEntry(box.Text().toStdString())) {
        if (xBox)
            m_editor->AcceptX(index, *value);
        else
            m_editor->AcceptY(index, *value);
    }
    Refresh();  // a refused value gives way to the one in force
}

void FrmScaleCustom::ComClick(int index) {
    switch (index) {
        case 0:
            m_result = -1;
            m_editor->Store();
            Unload();
            break;
        case 1:
            m_editor->Defaults();
            Refresh();
            break;
        case 2:
            m_result = 0;
            Unload();
            break;
        default:
            break;
    }
}

}  // namespace orv
