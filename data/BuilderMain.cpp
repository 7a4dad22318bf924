// Command-line builder of catalogue files, run by the build to make the shipped catalogue.
//
//   orvane_catalogue_builder --source SOURCE.txt --key KEYFILE --out FILE
//   orvane_catalogue_builder --synthetic N [--seed S] --key KEYFILE --out FILE
//
// The password is read from the key file; it is never taken on the command line, so that it
// does not show in process lists or build logs.
#include "data/CatalogueBuilder.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: orvane_catalogue_builder --source SOURCE --key KEYFILE --out FILE\n"
                 "       orvane_catalogue_builder --synthetic N [--seed S] --key KEYFILE --out FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, key, out, synthetic, seed = "1";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (option == "--source")
            source = value;
        else if (option == "--key")
            key = value;
        else if (option == "--out")
            out = value;
        else if (option == "--synthetic")
            synthetic = value;
        else if (option == "--seed")
            seed = value;
        else
            return Usage();
    }
    if (key.empty() || out.empty() || source.empty() == synthetic.empty())
        return Usage();
    try {
        const std::string password = orv::ReadPasswordFile(key);
        if (!source.empty()) {
            orv::BuildCatalogue(out, password, orv::ReadCatalogueSource(source));
        } else {
            const int count = std::stoi(synthetic);
            const auto seedValue = static_cast<std::uint32_t>(std::stoul(seed));
            orv::BuildSyntheticCatalogue(out, password, count, seedValue);
        }
    } catch (const std::exception& e) {
        std::cerr << "orvane_catalogue_builder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
