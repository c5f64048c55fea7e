/*
 * Finds a function in a separately loaded module and keeps its address for later calls. entry()
 * holds one lock over the cache lookup, the folder search and the loading, so concurrent callers
 * take turns; a failure comes back as a Missing, which describe() turns into a message.
 */
#include "model/common/program_module.h"

#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace ProgramModule {

QString Missing::describe(const TextTable &texts, int language) const
{
    const QString file = QDir::toNativeSeparators(path);
    if (reason.isEmpty())
        return texts.text(TextId::ModuleMissing, language).arg(file);
    return texts.text(TextId::ModuleNotLoaded, language).arg(file, reason);
}

QStringList folders()
{
    QStringList found;
    const QString chosen = qEnvironmentVariable("ZR47_MODULE_DIR");
    if (!chosen.isEmpty())
        found.append(chosen);
    if (QCoreApplication::instance())
        found.append(QCoreApplication::applicationDirPath());
    // Added unconditionally, so the list is never empty and entry() may take its last element.
    found.append(QStringLiteral(ZR47_MODULE_INSTALL_DIR));
    return found;
}

Result<QFunctionPointer, Missing> entry(const QString &fileName, const char *symbol)
{
    static QMutex guard;
    static QHash<QString, QFunctionPointer> loaded;
    const QMutexLocker locked(&guard);
    const QString key = fileName + u'/' + QLatin1String(symbol);
    if (const auto known = loaded.constFind(key); known != loaded.cend())
        return *known;
    const QStringList places = folders();
    // Starts as the installed path, which a failure then names when no folder has the file.
    QString path = QDir(places.last()).filePath(fileName);
    for (const QString &folder : places) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (!QFileInfo::exists(path))
        return Failure {Missing {path, {}}};
    // The library object may go: the module stays loaded until the program ends.
    QLibrary library(path);
    // Loads the module if needed; a failed load and an unknown symbol both give null.
    const QFunctionPointer function = library.resolve(symbol);
    if (!function)
        return Failure {Missing {path, library.errorString()}};
    // Failures are not cached, so a later call searches again.
    loaded.insert(key, function);
    return function;
}

} // namespace ProgramModule
