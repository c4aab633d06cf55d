#pragma once

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace engine {
namespace testing {

/// A node (or scene) that writes its life-cycle callbacks into a shared list as "enter <name>", "exit <name>",
/// "cleanup <name>", "finish <name>" (enter-transition-did-finish) and "delete <name>", so a test compares the
/// whole sequence at once.
template <class Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, std::vector<std::string>& journal)
    {
        auto* node = new Recording(name, journal);
        node->init();
        node->autorelease();
        return node;
    }

    Recording(std::string name, std::vector<std::string>& journal) : _label(std::move(name)), _journal(journal) {}
    ~Recording() override { _journal.push_back("delete " + _label); }

    void onEnter() override
    {
        _journal.push_back("enter " + _label);
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        _journal.push_back("finish " + _label);
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override
    {
        _journal.push_back("exit " + _label);
        Base::onExit();
    }
    void cleanup() override
    {
        _journal.push_back("cleanup " + _label);
        Base::cleanup();
    }

private:
    std::string _label;
    std::vector<std::string>& _journal;
};

using RecordingNode = Recording<Node>;
using RecordingScene = Recording<Scene>;

} // namespace testing
} // namespace engine
