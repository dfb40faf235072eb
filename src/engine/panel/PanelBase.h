#pragma once

#include "engine/scene/Views.h"

#include <any>

inline namespace Engine {

enum class PanelLayer {
    AlwayBottom = -3,
    Bg = -2,
    AnimationUnderPage = -1,
    Common = 0,
    AnimationOnPage = 1,
    PopUI = 2,
    Guide = 3,
    Const = 4,
    Toast = 5,
    Forward = 6,
    Navigation = 7,
    CanvasPanel = 100,
};

/// What a panel is opened with.
struct PanelDataBase {};

/// A screen or a pop-up. A new one gets `OnInit`, `OnOpen` and `OnShow`; one that exists gets the last two again.
/// Closing calls `OnHide` and `OnClose`, and then destroys the view.
///
/// What `OnOpen` subscribes with `WhileShown()` ends at the next hide or open, so no handler is ever there twice.
class PanelBase : public Behaviour {
public:
    /// These five are the panel manager's.
    void Init(const std::any& data);
    void Open(const std::any& data);
    void Show();
    void Hide();
    void Close();

    [[nodiscard]] bool IsClosed() const { return _isClosed; }

protected:
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    /// How a kind of panel comes on screen, before its `OnShow`.
    virtual void Appear() {}

    void CloseSelf() { Close(); }

private:
    virtual void KeepData(const std::any& data) = 0;

    bool _wasOpened = false;
    bool _isClosed = false;
};

/// A panel that is opened with a `PanelData`. It declares `static constexpr std::string_view Name`, its template's.
template <std::derived_from<PanelDataBase> PanelData>
class Panel : public PanelBase {
public:
    using DataType = PanelData;

    /// That of the last open; empty when the panel was opened without.
    [[nodiscard]] const PanelData& Data() const { return mPrivateData; }

private:
    void KeepData(const std::any& data) final {
        const auto* given = std::any_cast<PanelData>(&data);
        mPrivateData = given ? *given : PanelData();
    }

    PanelData mPrivateData;
};

/// Knows the class of each template, so that a panel can be opened by its name.
namespace PanelRegistry {

using Factory = PanelBase& (*)(const View& view);

bool Add(std::string_view name, Factory factory);
/// Null for an unknown name.
Factory Find(std::string_view name);
std::vector<std::string> Names();

} // namespace PanelRegistry
} // namespace Engine

/// Stands once in each panel's source file.
#define REGISTER_PANEL(Class)                                                                                          \
    [[maybe_unused]] const bool is##Class##Registered =                                                                \
        PanelRegistry::Add(Class::Name, [](const View& view) -> PanelBase& { return view.Add<Class>(); })
