#include "platform/report/ParsedProjects.h"

#include "platform/report/FileDerivedCache.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportFiles.h"

namespace {

std::shared_ptr<const ReportProjectContent> ReadAndParse(const QString& projectFile)
{
    QByteArray text;
    try {
        text = ReadWholeFile(projectFile);
    } catch (const EInOutError& error) {
        throw EReportException(QStringLiteral("The report project cannot be opened. %1").arg(error.message()));
    }
    return std::make_shared<const ReportProjectContent>(ParseReportProject(text, projectFile));
}

} // namespace

std::shared_ptr<const ReportProjectContent> ParsedReportProject(const QString& projectFile)
{
    // One project per run is the rule; tests that change the program's folder change the name.
    static FileDerivedCache<std::shared_ptr<const ReportProjectContent>> parsed(1);
    return parsed.Get(projectFile, ReadAndParse);
}
