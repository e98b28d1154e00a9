// pack_assets --content DIR --settings FILE --out DIR [--generated DIR]...
// Packs content/ into the enciphered streaming folder the game copies on its first start.
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "foundation/Settings.h"
#include "packer.h"

// Options come as pairs of flag and value, so a complete command line has an odd argc. The loop
// stops before a lone last flag, and the parity test below turns that into a usage error. The exit
// code is 2 for a bad command line, 1 when loading or packing fails and 0 on success.
int main(int argc, char** argv) {
    pack::Options options;
    std::string settingsFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--content")
            options.content = argv[i + 1];
        else if (flag == "--out")
            options.out = argv[i + 1];
        else if (flag == "--settings")
            settingsFile = argv[i + 1];
        else if (flag == "--generated")
            options.generated.push_back(argv[i + 1]);
        else {
            std::fprintf(stderr, "pack_assets: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (options.content.empty() || options.out.empty() || settingsFile.empty() || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: pack_assets --content DIR --settings FILE --out DIR [--generated DIR]...\n");
        return 2;
    }
    engine::Log::SetEcho(true);
    auto settings = game::Settings::Load(settingsFile);
    if (!settings) return 1;
    // The key and IV come from the settings file, and pack::Pack turns them down before it reads
    // any content if no cipher can be made from them.
    options.key = settings->assetKey;
    options.iv = settings->assetIV;
    std::string error, summary;
    if (!pack::Pack(options, &error, &summary)) {
        std::fprintf(stderr, "pack_assets: %s\n", error.c_str());
        return 1;
    }
    std::printf("pack_assets: %s into %s\n", summary.c_str(), options.out.string().c_str());
    return 0;
}
