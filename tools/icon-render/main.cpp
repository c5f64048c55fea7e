// zr47-icons: writes the program's icon into an icon theme folder for installation, as PNG
// files of every theme size and as SVG. Run by the build; painting needs no display.
#include "gui/app/app_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

bool save(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "zr47-icons: %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    AppIcon::image(size).save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zr47-icons THEME-FOLDER ICON-NAME\n");
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool ok = save(theme + u"/scalable/apps/"_qs + name + u".svg"_qs, AppIcon::svg());
    for (int size : AppIcon::ThemeSizes)
        ok = save(u"%1/%2x%2/apps/%3.png"_qs.arg(theme).arg(size).arg(name), png(size)) && ok;
    return ok ? 0 : 1;
}
