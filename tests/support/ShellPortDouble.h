/*
 * The constructor takes the port returned by TheShellPort() as its inner port and installs itself;
 * the destructor installs that port again. Eleven std::function hooks, public members a test
 * assigns, each cover one port call. When a hook is set, the call goes to the hook. When it is
 * empty, the call goes on to the inner port unchanged. Calls with no hook, such as MainWindow,
 * SetProgramIcon and the readout, tip and combo calls, always go to the inner port. The inner port
 * is held by reference, so it must outlive the double, and nested doubles must end in reverse
 * order.
 */
#pragma once
// A test double of the shell port: installed while it lives, it answers and records the calls a
// test sets a hook for and hands every other call on to the port installed before it (the main
// window's, or NoShell).
#include <functional>
#include <string>
#include <string_view>

#include "services/core/ShellPort.h"

namespace orv::test {

class ShellPortDouble : public ShellPort {
public:
    // m_inner is read in the initializer list before InstallShellPort(this) runs in the body, so
    // it refers to the earlier port and never to this double.
    ShellPortDouble() : m_inner(TheShellPort()) { InstallShellPort(this); }
    // Puts back the port found at construction, not any port installed while this double lived.
    ~ShellPortDouble() override { InstallShellPort(&m_inner); }
    ShellPortDouble(const ShellPortDouble&) = delete;
    ShellPortDouble& operator=(const ShellPortDouble&) = delete;

    // The hooks; an empty one hands the call on.
    std::function<bool()> errorPending;
    // The hook returns nothing. RecordError below reports true whenever the hook is set, whatever
    // the hook does with the error.
    std::function<void(std::string_view procedure, int number, std::string_view description)> recordError;
    std::function<void(const std::string& text, bool warning)> message;
    std::function<void()> beforeModalShow;
    std::function<std::string()> lineBreak;
    // nm is passed by reference, so the hook can supply the picked wavelength, and its bool result
    // is returned as the pick's result.
    std::function<bool(float& nm)> pickWavelength;
    std::function<void(QWidget* window)> graphPopup;
    std::function<void(QWidget* window, SpreadGrid* grid)> tablePopup;
    std::function<void(bool deleteEnabled)> historyPopup;
    std::function<void(const std::string& text)> currentGlassCaption;
    std::function<void(int slot)> tagBufferedGlass;

    // Only this hook decides whether an error is pending, so a test pairing it with recordError
    // can keep its own error record, as MeltTest does.
    bool ErrorPending() override { return errorPending ? errorPending() : m_inner.ErrorPending(); }
    // With no hook, the inner port's own result is returned; with a hook, the result is always
    // true.
    bool RecordError(std::string_view procedure, int number, std::string_view description) override {
        if (!recordError) return m_inner.RecordError(procedure, number, description);
        recordError(procedure, number, description);
        return true;
    }
    void Message(const std::string& text, bool warning) override {
        if (message)
            message(text, warning);
        else
            m_inner.Message(text, warning);
    }
    std::string LineBreak() override { return lineBreak ? lineBreak() : m_inner.LineBreak(); }
    // There is no hook for the main window or the program icon, so a test sees the real window or
    // the inner port's answer.
    QWidget* MainWindow() override { return m_inner.MainWindow(); }
    void SetProgramIcon(QWidget* window) override { m_inner.SetProgramIcon(window); }
    bool PickWavelength(float& nm) override { return pickWavelength ? pickWavelength(nm) : m_inner.PickWavelength(nm); }
    void ShowGraphPopup(QWidget* window) override {
        if (graphPopup)
            graphPopup(window);
        else
            m_inner.ShowGraphPopup(window);
    }
    void ShowTablePopup(QWidget* window, SpreadGrid* grid) override {
        if (tablePopup)
            tablePopup(window, grid);
        else
            m_inner.ShowTablePopup(window, grid);
    }
    void ShowHistoryPopup(bool deleteEnabled) override {
        if (historyPopup)
            historyPopup(deleteEnabled);
        else
            m_inner.ShowHistoryPopup(deleteEnabled);
    }
    // Forwarded with all three arguments unchanged; no hook can take it.
    void ShowNewMsg(int note, bool withDelay, float delayMs) override { m_inner.ShowNewMsg(note, withDelay, delayMs); }
    std::string SupplierDisplayName(const std::string& source) override { return m_inner.SupplierDisplayName(source); }
    void BeforeModalShow() override {
        if (beforeModalShow)
            beforeModalShow();
        else
            m_inner.BeforeModalShow();
    }
    void ShowReadout(const std::string& first, const std::string& second) override { m_inner.ShowReadout(first, second); }
    void ShowReadoutNames(const std::string& firstName, const std::string& secondName) override {
        m_inner.ShowReadoutNames(firstName, secondName);
    }
    std::string ReadoutSecondName() override { return m_inner.ReadoutSecondName(); }
    void SetCurrentGlassCaption(const std::string& text) override {
        if (currentGlassCaption)
            currentGlassCaption(text);
        else
            m_inner.SetCurrentGlassCaption(text);
    }
    // Forwarded, out-parameters included, so tip and name are filled only by the inner port.
    bool GlassTipText(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity, std::string& tip,
                      std::string& name) override {
        return m_inner.GlassTipText(cachePos, x, y, xQuantity, yQuantity, tip, name);
    }
    void ShowCurrentGlassStatus() override { m_inner.ShowCurrentGlassStatus(); }
    void SetGlassCountCaption(const std::string& caption) override { m_inner.SetGlassCountCaption(caption); }
    void FillCurrentGlassCombo(const Recordset& rows, int entry) override { m_inner.FillCurrentGlassCombo(rows, entry); }
    // The other-glass log calls have no hooks here, so they always reach the inner port.
    void ShowHideOtherGlassLog() override { m_inner.ShowHideOtherGlassLog(); }
    void LogOtherGlass() override { m_inner.LogOtherGlass(); }
    void OfferDoubletGraph() override { m_inner.OfferDoubletGraph(); }
    void UpdateDoubletPanel() override { m_inner.UpdateDoubletPanel(); }
    void FillOtherGlassCombo(const Recordset& rows) override { m_inner.FillOtherGlassCombo(rows); }
    void SelectOtherGlassInCombo() override { m_inner.SelectOtherGlassInCombo(); }
    void TagBufferedGlass(int slot) override {
        if (tagBufferedGlass)
            tagBufferedGlass(slot);
        else
            m_inner.TagBufferedGlass(slot);
    }

private:
    // Bound once at construction and never reseated.
    ShellPort& m_inner;
};

}  // namespace orv::test
