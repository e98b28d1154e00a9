#pragma once
// Adds UI packages to the toolkit once each, by their resource path ("FGUI/Common"); also the
// start-up's font calls.
#include <map>
#include <string>

#include "foundation/BaseManager.h"

class UIPackageManager : public BaseManager<UIPackageManager> {
  public:
    // The paths already added.
    std::map<std::string, bool> packageAddDict;

    // Adds the package at that path among the built-in resources, unless it was added. A path is
    // recorded only when the package really was added, so a failed one is tried again next time.
    void AddPackage(const std::string& packageName);
    bool CheckPackageHaveAdd(const std::string& packageName) const;
    void ClearNotUsePackage() {}

    // The toolkit's default font name.
    void SetDefaultFont(const std::string& fontName);
    // Registers the font file at a resource path under a name; false (logged) when it is no font.
    bool RegisterFont(const std::string& resourcePath, const std::string& fontName);

  protected:
    void OnInitialize() override;
};
