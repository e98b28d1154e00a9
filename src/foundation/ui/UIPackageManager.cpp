/*
 * Passes package and font calls on to the UI toolkit, remembering which package paths were added
 * so that a repeated request returns early.
 */
#include "foundation/ui/UIPackageManager.h"

#include "engine/ui/fonts.h"
#include "engine/ui/package.h"
#include "foundation/LogUtility.h"

void UIPackageManager::OnInitialize() { LogUtility::Info("SceneManager.OnInitialize"); }

void UIPackageManager::AddPackage(const std::string& packageName) {
    if (CheckPackageHaveAdd(packageName)) return;
    if (engine::ui::Packages::Current().Add(packageName)) packageAddDict[packageName] = true;
}

bool UIPackageManager::CheckPackageHaveAdd(const std::string& packageName) const {
    // Presence of the key is the test; the stored value is not read.
    return packageAddDict.count(packageName) != 0;
}

void UIPackageManager::SetDefaultFont(const std::string& fontName) {
    engine::ui::Fonts::Current().SetDefaultFont(fontName);
}

bool UIPackageManager::RegisterFont(const std::string& resourcePath, const std::string& fontName) {
    // The argument order flips here: the toolkit takes the name first, then the path.
    return engine::ui::Fonts::Current().Register(fontName, resourcePath);
}
