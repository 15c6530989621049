// LoadGame and SaveGame. A load validates the whole file before touching a field; a save
// replaces "save.fil" atomically, so the previous save survives anything that goes wrong.
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace ThisPublic {
namespace {

// The record order, which is not the order the module declares the fields in.
std::array<StatValue *, savefile::RecordCount> savedFields()
{
    return {&ArmorClass,   &Thac0, &MaxHealth,  &Experience, &Health,  &Gold,
            &WeaponDamage, &Level, &DragonDead, &LichDead,   &ToadDead};
}

void syncDirectoryOf(const QString &path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

const char *const NoSavedGameMessage = "There is no saved game.";
const char *const DamagedSaveMessage = "The saved game is damaged and was not loaded.";
const char *const SaveFailedMessage = "The game could not be saved.";

LoadResult LoadGame()
{
    QFile file(QString::fromLatin1(savefile::FileName));
    if (!file.exists())
        return LoadResult::NoSavedGame;
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Damaged;
    const QByteArray content = file.read(savefile::RecordSize * savefile::RecordCount);
    // An empty file is what older versions left behind when loading with no saved game.
    if (content.isEmpty())
        return LoadResult::NoSavedGame;
    const auto fields = savefile::decode(content);
    if (!fields)
        return LoadResult::Damaged;
    const auto targets = savedFields();
    for (int k = 0; k < savefile::RecordCount; ++k)
        *targets[k] = (*fields)[k];
    return LoadResult::Loaded;
}

bool SaveGame()
{
    const QString path = QString::fromLatin1(savefile::FileName);
    QByteArray oldContent;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return false;
        oldContent = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return false;
    }
    savefile::Fields fields;
    const auto sources = savedFields();
    for (int k = 0; k < savefile::RecordCount; ++k)
        fields[k] = *sources[k];
    const QByteArray content = savefile::encode(fields, oldContent);

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flush before commit: Qt 6.4's commit() does not notice a flush that wrote only part
    // of the data (a full disk), and would rename a cut-short file over the old save.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes, the old save stays
        return false;
    }
    if (!file.commit())
        return false;
    syncDirectoryOf(path); // makes the rename last through a power cut; the save is in place either way
    return true;
}

} // namespace ThisPublic
