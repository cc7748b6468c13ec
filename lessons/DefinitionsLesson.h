#pragma once

#include "runtime/exercise/StageWindow.h"

#include <vector>

namespace quorvane {

// "Definitions": what a scalar and a vector are, on a cyan panel while the first clip plays,
// then a ruled table of three examples of each while the second plays.
class DefinitionsLesson final : public StageWindow
{
    Q_OBJECT
public:
    explicit DefinitionsLesson(Services &services, QWidget *parent = nullptr);

private:
    // The two groups of the stage that take turns: the definitions and the examples.
    struct Group
    {
        std::vector<StageLabel *> labels;
        std::vector<LineRef> lines;
        void setVisible(bool visible) const;
    };

    Task start();
    void showDefinitions(bool definitions);

    Group definitions_;
    Group examples_;
};

} // namespace quorvane
