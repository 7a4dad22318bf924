#pragma once
// Stand-in for the view registry and the view notification of the view-registry subsystem
// (views/), until that subsystem is built. No view window exists yet, so an open view is stood
// for by its hidden message label alone: a caller (a test, or a later stand-in window) attaches
// a MessagePort as one open window of a registry view type, or as the open single-instance
// window of a form name. The notices then deliver exactly as the real dispatchers do: registry
// messages to every open window of the type in opening order ("" first, so a repeat fires),
// named messages only to an open window and, for the notices that wait, not while the main
// window loads. With nothing attached every notice does nothing.
#include <array>
#include <string>
#include <vector>

#include <QPointer>

namespace orv {

class MessagePort;

// View types of the registry: 1 to 5 the wavelength graphs, 6 to 12 the per-glass tables.
inline constexpr int kFirstViewType = 1;
inline constexpr int kLastViewType = 12;

class CManageForms {
public:
    CManageForms();

    // Opens or closes the windows of a view type. No view window class exists yet: nothing opens.
    void ManageForms(int& nFormType);
    // Writes "" and then nMsg into the message label of every open window of the type, in the
    // order the windows were opened; nothing when none is open or the type is unknown.
    void SendMsgToSM(int nFormType, short nMsg);
    // The number of open windows of the type.
    short CountFormsType(short nFormType) const;

    // Stand-in only: attaches a message label as one more open window of the type.
    void AttachView(int nFormType, MessagePort* lblSM);

private:
    std::array<std::vector<QPointer<MessagePort>>, kLastViewType + 1> m_open;
};

// The one registry object (FormsRegistry); run-time error 91 before the main window's load has
// created it.
CManageForms& FormsRegistry();
void CreateFormsRegistry();

// Stand-in only: the message label of the open single-instance window of that form name
// ("GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
// "GraphCustom", "GraphDoublet", "TableAllData", "TableCalculator", "TableMelt",
// "TableIndexDataSel"); nullptr marks it closed.
void AttachSingleWindow(const std::string& formName, MessagePort* lblSM);
bool IsSingleWindowOpen(const std::string& formName);

// Marker notices to the glass maps and the custom plot.
void SendUpdateNdVdPointer();
void SendUpdatePCsVdPointer();
void SendUpdatePdCVdPointer();
void SendUpdatePFdVdPointer();
void SendUpdatePgFVdPointer();
void SendUpdateNdDensityPointer();
void SendUpdateCustomPointer();
// The seven marker notices above in the order a second-glass change sends them: the five
// Abbe-diagram maps, the density map, then the custom plot.
void SendUpdateSecondGlassPointers();
// Single-window notices.
void SendShowCurrentGlass();
void SendUpdateAllDataTable();
void SendUpdateCalculator();
void SendUpdateMeltTable();
void SendUpdateDoubletPlot();
void SendUpdateIndexDataTable();

// Redraw notices of the glass plots (the glass points) and rescale notices (the default range
// after the analysis wavelengths changed). Those of the four partial-dispersion maps reach an open
// map also while the main window loads.
void SendUpdateNdVdPlot();
void SendUpdatePCsVdPlot();
void SendUpdatePdCVdPlot();
void SendUpdatePFdVdPlot();
void SendUpdatePgFVdPlot();
void SendUpdateNdDensityPlot();
void SendUpdateCustomPlot();
void SendReScaleNdVdPlot();
void SendReScalePCsVdPlot();
void SendReScalePdCVdPlot();
void SendReScalePFdVdPlot();
void SendReScalePgFVdPlot();
void SendReScaleNdDensityPlot();
void SendReScaleCustomPlot();
void SendReScaleDoubletPlot();

// Refresh notices: message 1 to every open window of one registry type, unless the main window
// is loading.
void RefreshGraphNWaveViews();
void RefreshGraphNDWaveViews();
void RefreshGraphNDDWaveViews();
void RefreshGraphIntTranViews();
void RefreshGraphTotTranViews();
void RefreshTableRefIndViews();
void RefreshTableIndexDataViews();
void RefreshTableDispConViews();
void RefreshTablePartDispViews();
void RefreshTableIntTransViews();
void RefreshTableTempViews();
void RefreshTableOtherViews();

// Closes the doublet focal-length graph as its own unload would: the window leaves and the
// Graphs item of the doublet graph loses its tick.
void UnloadDoubletGraph();

}  // namespace orv
