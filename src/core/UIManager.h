#pragma once

#include "engine/panel/PanelBase.h"

#include <chrono>
#include <optional>

inline namespace Manage {

enum class PanelOpenType { Single, Multiple };

/// What every operation of the panel manager is given.
struct PanelSearchKeys {
    std::string_view name; ///< of the template, and so of the panel's class
    PanelLayer layer = PanelLayer::Common;
    std::any data;
    PanelOpenType openType = PanelOpenType::Single;
};

/// A panel of the table.
struct PanelInfo {
    Ref<PanelBase> panel;
    std::string name;
    PanelLayer layer;
    std::any data; ///< what it was made with

    /// A panel leaves the table by being closed, whoever closes it.
    [[nodiscard]] bool IsGone() const { return !panel || panel->IsClosed(); }
};

/// Makes panels, places them on their layers and keeps the table of those that exist.
class UIManager {
public:
    static constexpr int ManagerId = 3000;

    UIManager();
    static UIManager& Instance();

    /// Null, with an error in the log, when the template cannot be made or lacks a view.
    PanelBase* OpenUI(const PanelSearchKeys& keys);
    /// The same at the next frame.
    void OpenUIAsync(const PanelSearchKeys& keys, std::function<void(PanelBase&)> onLoad);

    /// These four take the first panel of that name, `CloseUI` the last. Without one they do nothing.
    PanelBase* GetUI(std::string_view name);
    void ShowUI(std::string_view name);
    void HideUI(std::string_view name);
    void RemoveUI(std::string_view name);
    void CloseUI(std::string_view name);

    void CloseAllUI();
    void CloseAllPopUI() { CloseAllLayerUI(PanelLayer::PopUI); }
    void CloseAllLayerUI(PanelLayer layer);
    void HideAllUI();
    void HideAllLayerUI(PanelLayer layer);

    /// In the order in which they were made.
    [[nodiscard]] std::vector<PanelInfo> Table() const;

private:
    PanelBase* CreateUI(const PanelSearchKeys& keys);
    PanelInfo* First(std::string_view name);
    /// Over the panels that exist now, whatever the action opens or closes.
    void ForEach(std::optional<PanelLayer> layer, void (PanelBase::*action)());

    /// Panels made since the last frame that the window showed, with when each was asked for.
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> _undrawn;
    std::vector<PanelInfo> _table;
    Scope _alive;
};

/// The way in which the game opens and closes panels.
namespace PanelService {

inline PanelBase* Open(std::string_view name, PanelLayer layer) {
    return UIManager::Instance().OpenUI({name, layer});
}

template <class T>
T* Open(PanelLayer layer, typename T::DataType data = {}, PanelOpenType openType = PanelOpenType::Single) {
    return static_cast<T*>(UIManager::Instance().OpenUI({T::Name, layer, std::move(data), openType}));
}

/// Null when there is none, shown or hidden.
template <class T>
T* Get() {
    return static_cast<T*>(UIManager::Instance().GetUI(T::Name));
}

template <class T>
void Show() {
    UIManager::Instance().ShowUI(T::Name);
}

template <class T>
void Hide() {
    UIManager::Instance().HideUI(T::Name);
}

template <class T>
void Close() {
    UIManager::Instance().CloseUI(T::Name);
}

inline void CloseAllPanel() {
    UIManager::Instance().CloseAllUI();
}

inline void HideAllPanel() {
    UIManager::Instance().HideAllUI();
}

inline void CloseAllPopPanel() {
    UIManager::Instance().CloseAllPopUI();
}

inline void CloseAllLayerPanel(PanelLayer layer) {
    UIManager::Instance().CloseAllLayerUI(layer);
}

inline void HideAllLayerPanel(PanelLayer layer) {
    UIManager::Instance().HideAllLayerUI(layer);
}

} // namespace PanelService
} // namespace Manage
