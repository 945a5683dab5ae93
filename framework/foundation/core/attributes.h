// framework/foundation/core/attributes.h - inspector attributes and where they sit.
//
// Attributes tell the authoring tools how to edit or document a setting; they
// carry their parameters and do nothing at run time. C++ has no attributes
// that code can read back, so a class declares them once, by registration:
//
//   AttributeRegistry::Add<Door>("m_Angle", ClampAttribute{0.0f, 90.0f});
//   AttributeRegistry::Add<Door>("", ClassCommentAttribute{"Opens on touch"});   // "" = the class
//   AttributeRegistry::SetBase<SlidingDoor, Door>();   // lets inherited lookups reach Door
//
// ZzzAttributeProvider (zzz_attribute_provider.h) reads them back.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Veskor::Framework {

// --- the attributes ------------------------------------------------------------

struct AnimatorLayerNameAttribute {};   // a text naming an animator layer
struct AnimatorStateNameAttribute {};   // a text naming an animator state
struct BoneNameAttribute {};            // a text naming a bone of a skeleton
struct SceneNameAttribute {};           // a text naming a scene

// a text holding the identifier of an asset of `assetType`
struct AssetGUIDAttribute {
    explicit AssetGUIDAttribute(std::type_index _assetType) : assetType(_assetType) {}
    std::type_index assetType;
};

// a field holding an AssetId of an asset of `type`
struct AssetIdAttribute {
    explicit AssetIdAttribute(std::type_index _type) : type(_type) {}
    std::type_index type;
};

// a field chosen from the asset files under a directory
struct AssetPopupAttribute {
    enum class SearchOption { TopDirectoryOnly, AllDirectories };
    std::string directory = "assets";
    SearchOption searchOption = SearchOption::TopDirectoryOnly;
    std::string strip = "config_,category_,module_,category";   // prefixes hidden from the shown names
    bool flatten = false;
};

// a number kept between min and max
struct ClampAttribute {
    ClampAttribute(float _min, float _max) : min(_min), max(_max) {}
    float min;
    float max;
};

// a note on a class, shown to authors
struct ClassCommentAttribute {
    explicit ClassCommentAttribute(std::string _text) : text(std::move(_text)) {}
    std::string text;
};

// an integer edited as a set of flags of `enumType`
struct EnumMaskAttribute {
    explicit EnumMaskAttribute(std::type_index _enumType) : enumType(_enumType) {}
    std::type_index enumType;
};

// a text filled through a file chooser
struct OpenFileDialogAttribute {
    std::string title = "Open File...";
    std::string directory = "assets/";
    std::vector<std::string> filters = {"All Files", "*.*"};   // name, pattern pairs
};

// --- where they sit -------------------------------------------------------------

// A member of a type; an empty name stands for the type itself.
struct MemberInfo {
    std::type_index owner;
    std::string name;
};

class AttributeRegistry {
public:
    AttributeRegistry() = delete;

    static void Add(std::type_index _owner, std::string _member, std::any _attribute);
    template <class TOwner, class TAttribute> static void Add(std::string _member, TAttribute _attribute) {
        Add(typeid(TOwner), std::move(_member), std::any(std::move(_attribute)));
    }
    // The type an owner derives from, for inherited lookups.
    static void SetBase(std::type_index _derived, std::type_index _base);
    template <class TDerived, class TBase> static void SetBase() { SetBase(typeid(TDerived), typeid(TBase)); }

    // the attributes declared on exactly this member, in registration order
    [[nodiscard]] static const std::vector<std::any>& Declared(const MemberInfo& _member);
    [[nodiscard]] static std::optional<std::type_index> BaseOf(std::type_index _type);
};

} // namespace Veskor::Framework
