/*
 * Runs a panel's life by changing its flags and view around the virtual hooks, and keeps the table
 * that finds a panel's factory by its template name. Once closed, a panel ignores Open, Show, Hide
 * and Close.
 */
#include "engine/panel/PanelBase.h"

#include <map>

inline namespace Engine {

void PanelBase::Init(const std::any& data) {
    KeepData(data);
    OnInit();
}

void PanelBase::Open(const std::any& data) {
    if (_isClosed)
        return;
    if (std::exchange(_wasOpened, true))
        RenewWhileShown();
    KeepData(data);
    GetView().SetActive(true);
    GetView().BringToFront();
    OnOpen();
}

void PanelBase::Show() {
    if (_isClosed)
        return;
    GetView().SetActive(true);
    Appear();
    OnShow();
}

void PanelBase::Hide() {
    if (_isClosed)
        return;
    OnHide();
    GetView().SetActive(false);
}

void PanelBase::Close() {
    // Set before the hooks run, so a hook that calls CloseSelf returns at once and the view is
    // destroyed once.
    if (std::exchange(_isClosed, true))
        return;
    OnHide();
    RenewWhileShown();
    OnClose();
    GetView().Destroy();
}

namespace PanelRegistry {
namespace {

// Made on first use, since REGISTER_PANEL calls Add during static initialisation, whose order
// across source files is not fixed.
std::map<std::string_view, Factory>& Factories() {
    static std::map<std::string_view, Factory> factories;
    return factories;
}

} // namespace

bool Add(std::string_view name, Factory factory) {
    // A name that is already there keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

Factory Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories())
        names.emplace_back(name);
    return names;
}

} // namespace PanelRegistry
} // namespace Engine
