#include "views/registry/ViewMessages.h"

#include <array>

#include "views/registry/MenuPlaces.h"

namespace orv {

namespace {

struct NamedMessage {
    ViewMessage message;
    std::string_view text;
};

constexpr NamedMessage kMessageTexts[] = {
    {ViewMessage::None, ""},
    {ViewMessage::SmRefresh, "1"},
    {ViewMessage::SmRescaleDefault, "2"},
    {ViewMessage::SmTaggedGlasses, "40"},
    {ViewMessage::ShowCurrentGlass, "ShowCurrentGlass"},
    {ViewMessage::UpdateAllDataTable, "UpdateAllDataTable"},
    {ViewMessage::UpdateCurrentGlass, "UpdateCurrentGlass"},
    {ViewMessage::UpdateCalculator, "UpdateCalculator"},
    {ViewMessage::UpdateMeltTable, "UpdateMeltTable"},
    {ViewMessage::UpdateIndexDataTable, "UpdateIndexDataTable"},
    {ViewMessage::UpdateDoubletPlot, "UpdateDoubletPlot"},
    {ViewMessage::ReScaleDoubletPlot, "ReScaleDoubletPlot"},
    {ViewMessage::UpdateNdVdPlot, "UpdateNdVdPlot"},
    {ViewMessage::UpdateNdVdPointer, "UpdateNdVdPointer"},
    {ViewMessage::ReScaleNdVdPlot, "ReScaleNdVdPlot"},
    {ViewMessage::UpdatePCsVdPlot, "UpdatePCsVdPlot"},
    {ViewMessage::UpdatePCsVdPointer, "UpdatePCsVdPointer"},
    {ViewMessage::ReScalePCsVdPlot, "ReScalePCsVdPlot"},
    {ViewMessage::UpdatePdCVdPlot, "UpdatePdCVdPlot"},
    {ViewMessage::UpdatePdCVdPointer, "UpdatePdCVdPointer"},
    {ViewMessage::ReScalePdCVdPlot, "ReScalePdCVdPlot"},
    {ViewMessage::UpdatePFdVdPlot, "UpdatePFdVdPlot"},
    {ViewMessage::UpdatePFdVdPointer, "UpdatePFdVdPointer"},
    {ViewMessage::ReScalePFdVdPlot, "ReScalePFdVdPlot"},
    {ViewMessage::UpdatePgFVdPlot, "UpdatePgFVdPlot"},
    {ViewMessage::UpdatePgFVdPointer, "UpdatePgFVdPointer"},
    {ViewMessage::ReScalePgFVdPlot, "ReScalePgFVdPlot"},
    {ViewMessage::UpdateNdDensityPlot, "UpdateNdDensityPlot"},
    {ViewMessage::UpdateNdDensityPointer, "UpdateNdDensityPointer"},
    {ViewMessage::ReScaleNdDensityPlot, "ReScaleNdDensityPlot"},
    {ViewMessage::UpdateCustomPlot, "UpdateCustomPlot"},
    {ViewMessage::UpdateCustomPointer, "UpdateCustomPointer"},
    {ViewMessage::ReScaleCustomPlot, "ReScaleCustomPlot"},
};

// The form names, in the order of SingleView.
constexpr std::array<std::string_view, kSingleViewCount> kSingleViewNames{{
    "GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
    "GraphCustom", "GraphDoublet", "TableAllData", "TableIndexDataSel", "TableCalculator", "TableMelt",
}};

// Menu items of registry view types 1 to 12.
constexpr std::array<ViewItem, kLastViewType + 1> kRegistryItems{{
    {},
    {ViewMenuKind::Graph, graphitem::RefractiveIndex},
    {ViewMenuKind::Graph, graphitem::FirstDerivative},
    {ViewMenuKind::Graph, graphitem::SecondDerivative},
    {ViewMenuKind::Graph, graphitem::InternalTransmittance},
    {ViewMenuKind::Graph, graphitem::TotalTransmission},
    {ViewMenuKind::Table, tableitem::RefractiveIndices},
    {ViewMenuKind::Table, tableitem::IndicesWaveband},
    {ViewMenuKind::Table, tableitem::DispersionConstants},
    {ViewMenuKind::Table, tableitem::PartialDispersion},
    {ViewMenuKind::Table, tableitem::Transmittance},
    {ViewMenuKind::Table, tableitem::TemperatureCoefficients},
    {ViewMenuKind::Table, tableitem::OtherProperties},
}};

}  // namespace

std::string_view ViewMessageText(ViewMessage message) {
    for (const NamedMessage& m : kMessageTexts)
        if (m.message == message) return m.text;
    return "?";
}

std::string_view SingleViewName(SingleView view) { return kSingleViewNames[static_cast<std::size_t>(view)]; }

std::optional<SingleView> SingleViewByName(std::string_view formName) {
    for (std::size_t i = 0; i < kSingleViewNames.size(); ++i)
        if (kSingleViewNames[i] == formName) return static_cast<SingleView>(i);
    return std::nullopt;
}

ViewItem RegistryViewItem(int formType) {
    return IsRegistryViewType(formType) ? kRegistryItems[static_cast<std::size_t>(formType)] : ViewItem{};
}

}  // namespace orv
