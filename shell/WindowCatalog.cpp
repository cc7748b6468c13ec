#include "shell/WindowCatalog.h"

#include "lab/VectorLab.h"
#include "lessons/DefinitionsLesson.h"
#include "lessons/GeneralMethodLesson.h"
#include "lessons/MultipleVectorsLesson.h"
#include "lessons/NumberLineLesson.h"
#include "lessons/OppositeDirectionLesson.h"
#include "lessons/ParallelogramLesson.h"
#include "lessons/SameDirectionLesson.h"
#include "lessons/VectorPositionsLesson.h"
#include "selftests/GeneralMethodTest.h"
#include "selftests/MultipleVectorsTest.h"
#include "selftests/OppositeDirectionTest.h"
#include "selftests/ParallelogramTest.h"
#include "selftests/SameDirectionTest.h"

#include <functional>
#include <map>

namespace quorvane {

namespace {

using Factory = std::function<QWidget *(Services &, QWidget *)>;

template <typename Window> Factory factory()
{
    return [](Services &services, QWidget *parent) { return new Window(services, parent); };
}

const std::map<QString, Factory> &catalog()
{
    static const std::map<QString, Factory> windows = {
        {QStringLiteral("frmIntro"), factory<NumberLineLesson>()},
        {QStringLiteral("frmIntro1"), factory<DefinitionsLesson>()},
        {QStringLiteral("frmVector4A"), factory<VectorPositionsLesson>()},
        {QStringLiteral("frmVector3A"), factory<SameDirectionLesson>()},
        {QStringLiteral("frmVector3AT"), factory<SameDirectionTest>()},
        {QStringLiteral("frmVector5A"), factory<OppositeDirectionLesson>()},
        {QStringLiteral("frmVector5AT"), factory<OppositeDirectionTest>()},
        {QStringLiteral("frmVector1"), factory<ParallelogramLesson>()},
        {QStringLiteral("frmVector1T"), factory<ParallelogramTest>()},
        {QStringLiteral("frmVector2A"), factory<GeneralMethodLesson>()},
        {QStringLiteral("frmVector2AT"), factory<GeneralMethodTest>()},
        {QStringLiteral("frmVector2B"), factory<MultipleVectorsLesson>()},
        {QStringLiteral("frmVector2BT"), factory<MultipleVectorsTest>()},
        {QStringLiteral("frmVectorLab"), factory<VectorLab>()},
    };
    return windows;
}

} // namespace

QWidget *makeStageWindow(const QString &name, Services &services, QWidget *parent)
{
    const auto found = catalog().find(name);
    return found == catalog().end() ? nullptr : found->second(services, parent);
}

bool hasStageWindow(const QString &name)
{
    return catalog().contains(name);
}

QStringList stageWindowNames()
{
    QStringList names;
    for (const auto &entry : catalog())
        names.append(entry.first);
    return names;
}

} // namespace quorvane
