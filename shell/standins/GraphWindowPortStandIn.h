#pragma once
// Stand-in for the message labels (lblSM) of the glass-map windows and the custom plot, until the
// glass maps (glassmaps/) and the custom plot (customplot/) are built. The window of a form name
// ("GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
// "GraphCustom") is stood for by the message port attached with AttachSingleWindow; with none
// attached the message goes nowhere.
#include <QString>
#include <string>

namespace orv {

// Writes the message into the caption of the window's message label.
void WriteGraphWindowMessage(const std::string& formName, const QString& message);

}  // namespace orv
