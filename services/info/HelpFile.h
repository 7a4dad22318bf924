#pragma once
// Where the help is: the program's help is a folder "Help" of HTML pages in the program folder;
// its start page is named by the base name of the application's help-file setting with ".html"
// ("Orvel.hlp" gives "Help/Orvel.html").
#include <string>

namespace orv {

// The folder of the help pages inside the program folder.
inline constexpr const char* kHelpFolder = "Help";

// The start page's path relative to the program folder for a help-file setting: the part after
// its last "/" (the whole setting when there is none), cut at its first ".", with ".html", inside
// kHelpFolder.
std::string HelpStartPageName(const std::string& helpFileSetting);

// Looks for the start page in folder (a "/" is appended when it does not end in one). When it is
// there, HelpPath and the application's help-file setting (TheShellState().helpFile) both become its full
// path; otherwise both stay as they are. Failures are ignored.
void LocateHelpFile(const std::string& folder);

// The full path of the start page that LocateHelpFile found; empty when it found none.
const std::string& HelpPath();

}  // namespace orv
