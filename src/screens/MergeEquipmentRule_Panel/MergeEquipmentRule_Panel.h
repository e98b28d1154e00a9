/*
 * Declares the page that explains equipment merging, together with wrappers for the example cells
 * shown in its text. Each wrapper takes a package object and keeps it in Root beside the children
 * listed in its member macro; the panel holds its close buttons and title in the same way and is
 * driven through the UIBase hooks. Every class carries its URL, name and package as static
 * strings, so a type can be referred to without an instance.
 */
#pragma once
// The page that explains merging equipment into a higher quality: its rule text and example cells
// are the package's own; the page sets its title and closes.
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project {

namespace MergeEquipment_RulePackage {

// Has to stay above the classes: their BundleName strings are copied from it at start-up, and
// inline variables are initialised in the order of their definitions.
inline const std::string kPackage = "MergeEquipment_RulePackage";

// The example cells of the rule text: a piece of a quality with its level, or a material.
class EquipmentItem_Bule {
  public:
    static inline const std::string URL = "ui://mgr00001i1";
    static inline const std::string Name = "EquipmentItem_Bule";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
// The children are listed once, as pairs of type and name, so the members come from one list
// instead of being written out by hand.
#define MERGEEQUIPMENTRULE_EQUIPMENTITEM_BULE_MEMBERS(M) M(Loader, icon) M(Text, level)
    UI_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_BULE_MEMBERS)
    explicit EquipmentItem_Bule(const ObjectPtr& obj);
};
class EquipmentItem_Purse {
  public:
    static inline const std::string URL = "ui://mgr00001i2";
    static inline const std::string Name = "EquipmentItem_Purse";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define MERGEEQUIPMENTRULE_EQUIPMENTITEM_PURSE_MEMBERS(M) M(Loader, icon) M(Text, level)
    UI_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_PURSE_MEMBERS)
    explicit EquipmentItem_Purse(const ObjectPtr& obj);
};
class EquipmentItem_Orange {
  public:
    static inline const std::string URL = "ui://mgr00001i3";
    static inline const std::string Name = "EquipmentItem_Orange";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define MERGEEQUIPMENTRULE_EQUIPMENTITEM_ORANGE_MEMBERS(M) M(Loader, icon) M(Text, level)
    UI_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_ORANGE_MEMBERS)
    explicit EquipmentItem_Orange(const ObjectPtr& obj);
};
class Material_Item_Bule {
  public:
    static inline const std::string URL = "ui://mgr00001i4";
    static inline const std::string Name = "Material_Item_Bule";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
// A material cell has a picture only; the equipment cells above also carry a level text.
#define MERGEEQUIPMENTRULE_MATERIAL_ITEM_BULE_MEMBERS(M) M(Loader, icon)
    UI_MEMBERS(MERGEEQUIPMENTRULE_MATERIAL_ITEM_BULE_MEMBERS)
    explicit Material_Item_Bule(const ObjectPtr& obj);
};
class Material_Item_Purse {
  public:
    static inline const std::string URL = "ui://mgr00001i5";
    static inline const std::string Name = "Material_Item_Purse";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define MERGEEQUIPMENTRULE_MATERIAL_ITEM_PURSE_MEMBERS(M) M(Loader, icon)
    UI_MEMBERS(MERGEEQUIPMENTRULE_MATERIAL_ITEM_PURSE_MEMBERS)
    explicit Material_Item_Purse(const ObjectPtr& obj);
};

}  // namespace MergeEquipment_RulePackage

class MergeEquipmentRule_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://mgr00001i0";
    static inline const std::string Name = "MergeEquipmentRule_Panel";
    // Written out here, but it has to equal kPackage of the namespace above, because the panel and
    // its cells belong to one package.
    static inline const std::string BundleName = "MergeEquipment_RulePackage";

#define MERGEEQUIPMENTRULE_PANEL_MEMBERS(M) \
    M(Button, Close_Btn_Full)               \
    M(Button, Close_Btn)                    \
    M(Text, Title)
    UI_MEMBERS(MERGEEQUIPMENTRULE_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    // Answers with the package's name while WinName answers with the class's own; the two strings
    // differ, so they cannot be exchanged.
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Tutorial_4; }
    void Init() override;
    void OnInit() override;

    void Close_Panel();
};

}  // namespace UI_Project
