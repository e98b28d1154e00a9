#pragma once
// The bindings of the package "BagPackage": the bag's cell (worn slots, list rows, merge slots and
// the merge cells), the material bubble and the separator between pieces and materials.
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"

namespace UI_Project::BagPackage {

inline const std::string kPackage = "BagPackage";

// Pages: "IsEquimeent" 0 piece, 1 material, 2 empty (NoEquipmentIcon), 3 empty merge slot with the
// look of the piece it asks for; "RedPointControl" 0 none, 1 can be worn, 2 can be levelled,
// 3 can be merged; "IsWearEquipControl" 0 worn, 1 not; "ChoiseControl" 1 chosen in the merge
// mode; "DiControl" 1 on the merge cells and slots.
class Equipment_Item {
  public:
    static inline const std::string URL = "ui://bag00001i1";
    static inline const std::string Name = "Equipment_Item";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define EQUIPMENT_ITEM_MEMBERS(M)     \
    M(Controller, LevelUpTip)         \
    M(Controller, IsEquimeent)        \
    M(Controller, ChoiseControl)      \
    M(Controller, RedPointControl)    \
    M(Controller, DiControl)          \
    M(Controller, IsWearEquipControl) \
    M(Loader, BGIcon)                 \
    M(Loader, Equipmenticon)          \
    M(Loader, CircleIcon)             \
    M(Loader, Quality)                \
    M(Loader, Materialicon)           \
    M(Loader, NoEquipmentIcon)        \
    M(Loader, redpoint)               \
    M(Text, Level)                    \
    M(Text, IsWear_Text)              \
    M(Text, MaterialNum)              \
    M(Text, MaterialX)                \
    M(Group, Equipment_Group)         \
    M(Group, Material_Group)          \
    M(Group, NoEquipment_Group)       \
    M(Image, Gou)                     \
    M(Image, lockICon)                \
    M(Transition, t0)
    UI_MEMBERS(EQUIPMENT_ITEM_MEMBERS)

    explicit Equipment_Item(const ObjectPtr& obj);
};

class ItemDescBubble {
  public:
    static inline const std::string URL = "ui://bag00001i2";
    static inline const std::string Name = "ItemDescBubble";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define ITEM_DESC_BUBBLE_MEMBERS(M) \
    M(Text, Desc)                   \
    M(Text, ItemName)
    UI_MEMBERS(ITEM_DESC_BUBBLE_MEMBERS)

    explicit ItemDescBubble(const ObjectPtr& obj);
};

// The separator row; the bag adds it to its list by its name URL and never binds it.
class ListItemTip {
  public:
    static inline const std::string URL = "ui://BagPackage/ListItemTip";
    static inline const std::string Name = "ListItemTip";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define LIST_ITEM_TIP_MEMBERS(M) M(Text, Desc)
    UI_MEMBERS(LIST_ITEM_TIP_MEMBERS)

    explicit ListItemTip(const ObjectPtr& obj);
};

}  // namespace UI_Project::BagPackage
