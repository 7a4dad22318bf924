#pragma once
// Messages that an evaluation shows the user (an unknown formula code). The core shows no
// windows: it hands the text to a sink that the shell turns into a message box. While an
// operation holds a ReportOncePerGlass scope, a message about one glass is passed on once, however
// many evaluations of that operation meet the same fault.
#include <functional>
#include <string>

namespace orv {

// Receives the text of a message box that has an OK button only and the program's title.
using MessageSink = std::function<void(const std::string& text)>;

// Opened by an operation that evaluates glasses many times (a derivation, a graph, a table).
// Nested scopes join the outermost one; repeats are dropped until it closes.
class ReportOncePerGlass {
public:
    ReportOncePerGlass();
    ~ReportOncePerGlass();
    ReportOncePerGlass(const ReportOncePerGlass&) = delete;
    ReportOncePerGlass& operator=(const ReportOncePerGlass&) = delete;
};

struct GlassRecord;

// The message that a glass's formula code is unknown: passed on as ReportEvaluationMessage does, or, while
// start-up collects (CollectStartupMessages), noted once per glass for the start-up message.
void ReportUnknownFormula(const GlassRecord& glass, const std::string& text);

// Passes text to the catalogue's message sink, once per glass while a scope is open.
// glassKey tells the glasses apart; with no sink set the message is dropped.
void ReportEvaluationMessage(const std::string& glassKey, const std::string& text);

}  // namespace orv
