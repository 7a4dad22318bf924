/*
 * The constructor reads History() in its initializer, before the body installs the double with
 * SetHistoryService(this), so m_inner is the service that was installed before it. The destructor
 * installs that service again. Most calls are passed on after their name is appended to calls.
 * Calls that only read a log or the search entry, and the axis and plot-status calls, are passed
 * on without a note, so calls never lists them. Nested doubles must end in reverse order of
 * creation, because each one puts back only the service it found.
 */
#pragma once
// A history logs double that hands every call on to the installed history logs and notes it, by
// name, in its call record (calls), so a test sees the history's calls in their order. Installed,
// and recording, for its lifetime.
#include <string>
#include <vector>

#include "history/HistoryService.h"

namespace orv::test {

class RecordingHistory final : public HistoryService {
public:
    // m_inner is bound in the initializer list, which runs before the body, so it cannot refer to
    // this double itself.
    RecordingHistory() : m_inner(History()) { SetHistoryService(this); }
    // Puts back the service found at construction, not whatever was installed in between.
    ~RecordingHistory() override { SetHistoryService(&m_inner); }
    // A copy would hold the same inner service and reinstall it a second time when it ends, so
    // copying is deleted.
    RecordingHistory(const RecordingHistory&) = delete;
    RecordingHistory& operator=(const RecordingHistory&) = delete;

    void SetGlassLogSuspended(bool s) override {
        // The argument is part of the noted name, so a test can tell a suspend from a resume in
        // calls.
        Note(s ? "SetGlassLogSuspended(True)" : "SetGlassLogSuspended(False)");
        m_inner.SetGlassLogSuspended(s);
    }
    void LogCurrentGlass() override { Note("LogCurrentGlass"); m_inner.LogCurrentGlass(); }
    void LogOtherGlass() override { Note("LogOtherGlass"); m_inner.LogOtherGlass(); }
    void ShowHideOtherGlassLog() override { Note("ShowHideOtherGlassLog"); m_inner.ShowHideOtherGlassLog(); }
    void RefreshHistoryWindow() override { Note("RefreshHistoryWindow"); m_inner.RefreshHistoryWindow(); }
    void DeleteLogItem() override { Note("DeleteLogItem"); m_inner.DeleteLogItem(); }
    void ClearLog() override { Note("ClearLog"); m_inner.ClearLog(); }
    void LoadHistoryLogs() override { Note("LoadHistoryLogs"); m_inner.LoadHistoryLogs(); }
    void SaveHistoryLogs() override { Note("SaveHistoryLogs"); m_inner.SaveHistoryLogs(); }
    void AddColourLogEntry(const PlotColourScheme& s) override { Note("AddColourLogEntry"); m_inner.AddColourLogEntry(s); }
    void AddSearchLogEntry(SearchCriteria e) override { Note("AddSearchLogEntry"); m_inner.AddSearchLogEntry(std::move(e)); }
    // A read with no side effect, so it is passed on without a note.
    SearchCriteria CurrentSearchLogEntry() override { return m_inner.CurrentSearchLogEntry(); }
    void PruneGlassLog() override { Note("PruneGlassLog"); m_inner.PruneGlassLog(); }
    void ClearOtherGlassLog() override { Note("ClearOtherGlassLog"); m_inner.ClearOtherGlassLog(); }
    const std::vector<LoggedGlass>& GlassLog() override { return m_inner.GlassLog(); }
    void FillGlassLogList(QListWidget& list) override { Note("FillGlassLogList"); m_inner.FillGlassLogList(list); }
    const std::vector<LoggedGlass>& OtherGlassLog() override { return m_inner.OtherGlassLog(); }
    // Axis settings, axis log entries and the plot-status notice are passed on unnoted, so calls
    // holds none of them.
    void ReadAxisXSetting(PlotAxisSpec& a) override { m_inner.ReadAxisXSetting(a); }
    void ReadAxisYSetting(PlotAxisSpec& a) override { m_inner.ReadAxisYSetting(a); }
    void SaveAxisXSetting(const PlotAxisSpec& a) override { m_inner.SaveAxisXSetting(a); }
    void SaveAxisYSetting(const PlotAxisSpec& a) override { m_inner.SaveAxisYSetting(a); }
    void AddAxisXLogEntry(const PlotAxisSpec& a) override { m_inner.AddAxisXLogEntry(a); }
    void AddAxisYLogEntry(const PlotAxisSpec& a) override { m_inner.AddAxisYLogEntry(a); }
    void NotifyCustomPlotStatus(bool loaded) override { m_inner.NotifyCustomPlotStatus(loaded); }

    // The calls received, by name, in their order.
    std::vector<std::string> calls;

private:
    // Names are appended in call order. Nothing in the class clears calls, so a test that needs a
    // fresh record clears it itself.
    void Note(const char* name) { calls.emplace_back(name); }
    // A reference, so the service that was installed before must outlive this double.
    HistoryService& m_inner;
};

}  // namespace orv::test
