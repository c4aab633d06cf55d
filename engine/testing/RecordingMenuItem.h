#pragma once

#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace engine {
namespace testing {

/// A menu item of a given size that writes what its menu does to it into a shared list: "selected <name>",
/// "unselected <name>", "activate <name>" and, when the activation reaches the callback, "callback <name>".
class RecordingMenuItem : public MenuItem {
public:
    using Journal = std::vector<std::string>;

    static RecordingMenuItem* create(const std::string& name, const Size& size, Journal& journal)
    {
        auto* item = new RecordingMenuItem(name, journal);
        item->initWithCallback([&journal, name](Ref*) { journal.push_back("callback " + name); });
        item->setContentSize(size);
        item->autorelease();
        return item;
    }

    void selected() override
    {
        _journal.push_back("selected " + _name);
        MenuItem::selected();
    }
    void unselected() override
    {
        _journal.push_back("unselected " + _name);
        MenuItem::unselected();
    }
    void activate() override
    {
        _journal.push_back("activate " + _name);
        MenuItem::activate();
    }

private:
    RecordingMenuItem(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    std::string _name;
    Journal& _journal;
};

} // namespace testing
} // namespace engine
