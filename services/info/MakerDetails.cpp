#include "services/info/MakerDetails.h"

#include "services/core/IniFile.h"
#include "services/core/ShellState.h"

namespace orv {

std::string CopyrightWarning() {
    return std::string("Warning: this program and its glass data are protected by copyright. Copying, selling or "
                       "passing on the program, or any part of it or of its data, without the written permission "
                       "of ") +
           kMakerName + " is not allowed and may lead to legal action.";
}

std::string MakerPostalAddress() {
    return std::string(kMakerName) + "\r\n12 Example Row\r\nFictonville FV1 2XY";
}

std::string MakerTelephone() { return "+00 555 0100 123"; }

std::string MakerWebAddress() {
    // An empty result from the settings file falls back to the default; any other text is returned
    // as it stands, without checking its scheme.
    const std::string fromSettings = ReadIniString("Maker", "WebSite", SettingsFilePath());
    return fromSettings.empty() ? std::string(kDefaultMakerWebAddress) : fromSettings;
}

std::string ContactQuestion() {
    return MakerPostalAddress() + "\r\nTelephone: " + MakerTelephone() + "\r\nWeb: " + MakerWebAddress() +
           "\r\n\r\nDo you want to visit the " + kMakerName + " website NOW?";
}

}  // namespace orv
