// The results module: the one place the program reaches the results database and its chart
// from.
#include "results/ResultsBook.h"

#include <QObject>

namespace quorvane {

class ResultsBookModule final : public QObject, public ResultsModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_RESULTS_MODULE_IID)
    Q_INTERFACES(quorvane::ResultsModule)
public:
    std::unique_ptr<ResultsLog> open(const QString &path) override
    {
        return std::make_unique<ResultsBook>(path);
    }
};

} // namespace quorvane

#include "ResultsBookModule.moc"
