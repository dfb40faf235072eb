/*
 * Opens panels by template name, hangs their views on the stage and records them in `_table`, the
 * list that lookups, closes and hides search. An open reuses the panel that `First` finds or goes
 * through `CreateUI`, then runs `Open` and `Show` on it. Closed or removed panels stay behind as
 * gone entries, which lookups skip until a later `CreateUI` erases them. `_undrawn` carries the
 * time of each creation to the next shown frame, where the delay is logged.
 */
#include "core/UIManager.h"

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/app/Shared.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

inline namespace Manage {
namespace {

/// Empty for a layer that has no view of its own.
View ParentFor(PanelLayer layer) {
    switch (layer) {
    case PanelLayer::Bg: return Stage::Get(Stage::Layer::Bg);
    case PanelLayer::Common: return Stage::Get(Stage::Layer::Common);
    case PanelLayer::PopUI: return Stage::Get(Stage::Layer::PopUI);
    case PanelLayer::Forward: return Stage::Get(Stage::Layer::TopUI);
    case PanelLayer::Navigation: return Stage::Get(Stage::Layer::Navigation);
    default: return {};
    }
}

// The `ownCanvas` property outranks the layer: such a view goes to the canvas panel whatever layer
// was asked for.
void Place(const View& view, PanelLayer layer) {
    const View parent = view.HasProperty("ownCanvas") ? Stage::Get(Stage::Layer::CanvasPanel) : ParentFor(layer);
    if (parent != view.Parent())
        view.SetParent(parent);
}

// Takes the action by value, because the coroutine has to own it across the suspension.
Task AtNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}

} // namespace

UIManager::UIManager() {
    Log::Debug("currentUIRoot:{0}", Stage::Root().Name());
    Application::Quitting().Subscribe(_alive.Current(), [this] { _table.clear(); });
    Application::FrameShown().Subscribe(_alive.Current(), [this] {
        const auto now = std::chrono::steady_clock::now();
        // The exchange empties the list before the loop, so a panel is logged once, at the first
        // frame shown after it was made. Times keep one decimal: 12.34 becomes 123.4, rounds to
        // 123 and prints as 12.3.
        for (const auto& [name, asked] : std::exchange(_undrawn, {}))
            Log::Debug("{0} drawn {1} ms after it was opened", name,
                       std::round(std::chrono::duration<double, std::milli>(now - asked).count() * 10) / 10);
    });
}

UIManager& UIManager::Instance() {
    return Shared<UIManager>();
}

PanelBase* UIManager::OpenUI(const PanelSearchKeys& keys) {
    PanelInfo* present = keys.openType == PanelOpenType::Single ? First(keys.name) : nullptr;
    PanelBase* panel = present ? present->panel.Get() : CreateUI(keys);
    if (!panel)
        return nullptr;
    // The exchange stores the new layer and yields the old one, so a panel going from Common to
    // PopUI is moved and one that stays is not. `present` points into the vector, so it is used up
    // before `Open` and `Show`, from which another panel could be added.
    if (present && std::exchange(present->layer, keys.layer) != keys.layer)
        Place(panel->GetView(), keys.layer);
    panel->Open(keys.data);
    panel->Show();
    return panel;
}

void UIManager::OpenUIAsync(const PanelSearchKeys& keys, std::function<void(PanelBase&)> onLoad) {
    // `keys.name` is only a view and the caller's text may be gone by the next frame, so the task
    // owns a string and builds new keys from it.
    Clock::Start(_alive.Current(), AtNextFrame([this, keys, name = std::string(keys.name), onLoad = std::move(onLoad)] {
                     if (PanelBase* panel = OpenUI({name, keys.layer, keys.data, keys.openType}); panel && onLoad)
                         onLoad(*panel);
                 }));
}

PanelBase* UIManager::CreateUI(const PanelSearchKeys& keys) {
    const std::string name(keys.name);
    const auto asked = std::chrono::steady_clock::now();
    View view;
    PanelBase* made = nullptr;
    try {
        const auto makePanel = PanelRegistry::Find(name);
        if (!makePanel)
            throw TemplateError("there is no such panel");
        const View parent = ParentFor(keys.layer);
        // A layer without a view of its own borrows Bg while the template is made; `Place` then
        // settles the final parent.
        view = View::FromTemplate(name, parent ? parent : Stage::Get(Stage::Layer::Bg));
        view.SetName(name);
        Place(view, keys.layer);
        PanelBase& panel = makePanel(view);
        // Noted before the panel enters the table, so that the handler below can find the entry if
        // `Init` throws.
        made = &panel;
        std::erase_if(_table, std::mem_fn(&PanelInfo::IsGone));
        // Entered before `Init`, so a lookup by name from within `Init` already finds the panel.
        _table.push_back({panel, name, keys.layer, keys.data});
        panel.Init(keys.data);
        _undrawn.emplace_back(name, asked);
        return &panel;
    } catch (const std::exception& error) {
        // A panel that could not be set up whole is not left for a later open to find.
        Log::Error("Cannot open {0}: {1}", name, error.what());
        std::erase_if(_table, [made](const PanelInfo& info) { return made && info.panel.Get() == made; });
        view.Destroy();
        return nullptr;
    }
}

std::vector<PanelInfo> UIManager::Table() const {
    auto present = _table;
    std::erase_if(present, std::mem_fn(&PanelInfo::IsGone));
    return present;
}

// The pointer leads into `_table` and holds only until entries are added or erased.
PanelInfo* UIManager::First(std::string_view name) {
    const auto found =
        std::ranges::find_if(_table, [name](const auto& info) { return info.name == name && !info.IsGone(); });
    return found == _table.end() ? nullptr : &*found;
}

PanelBase* UIManager::GetUI(std::string_view name) {
    const PanelInfo* info = First(name);
    return info ? info->panel.Get() : nullptr;
}

void UIManager::ShowUI(std::string_view name) {
    if (PanelBase* panel = GetUI(name))
        panel->Show();
}

void UIManager::HideUI(std::string_view name) {
    if (PanelBase* panel = GetUI(name))
        panel->Hide();
}

void UIManager::RemoveUI(std::string_view name) {
    // Emptying the reference makes the entry count as gone without closing or hiding the panel.
    if (PanelInfo* info = First(name))
        info->panel = {};
}

void UIManager::CloseUI(std::string_view name) {
    // Searches backwards: of two open panels with one name, the newer is closed, while `GetUI`
    // returns the older.
    const auto last = std::find_if(_table.rbegin(), _table.rend(),
                                   [name](const PanelInfo& info) { return info.name == name && !info.IsGone(); });
    if (last != _table.rend())
        last->panel->Close();
}

void UIManager::CloseAllUI() {
    ForEach(std::nullopt, &PanelBase::Close);
}

void UIManager::CloseAllLayerUI(PanelLayer layer) {
    ForEach(layer, &PanelBase::Close);
}

void UIManager::HideAllUI() {
    ForEach(std::nullopt, &PanelBase::Hide);
}

void UIManager::HideAllLayerUI(PanelLayer layer) {
    ForEach(layer, &PanelBase::Hide);
}

void UIManager::ForEach(std::optional<PanelLayer> layer, void (PanelBase::*action)()) {
    for (const PanelInfo& info : Table()) {
        // Asked again for each panel, since an earlier action may have closed a later one of the
        // copy. Without a layer, `value_or` compares the panel's layer with itself, so every panel
        // matches.
        if (!info.IsGone() && info.layer == layer.value_or(info.layer))
            std::invoke(action, info.panel.Get());
    }
}

} // namespace Manage
