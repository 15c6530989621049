// LoadGame and SaveGame. A load validates the whole file before touching a field; a save
// replaces "save.fil" atomically, so the previous save survives anything that goes wrong.
#include "state/savefile.h"

#include "state/thispublic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace savefile {
namespace {

int valueSize(StatKind kind)
{
    switch (kind) {
    case StatKind::Integer:
    case StatKind::Boolean:
        return 2;
    case StatKind::Long:
    case StatKind::Single:
        return 4;
    case StatKind::Double:
        return 8;
    default:
        return -1;
    }
}

template <typename T>
void putLittleEndian(char *at, T value)
{
    qToLittleEndian(value, at);
}

void encodeRecord(char *record, const StatValue &field)
{
    std::memset(record, 0, RecordSize);
    putLittleEndian<quint16>(record, quint16(field.kind()));
    char *value = record + 2;
    switch (field.kind()) {
    case StatKind::Integer:
    case StatKind::Boolean:
        putLittleEndian<qint16>(value, qint16(field.number()));
        break;
    case StatKind::Long:
        putLittleEndian<qint32>(value, qint32(field.number()));
        break;
    case StatKind::Single:
        putLittleEndian<float>(value, float(field.number()));
        break;
    case StatKind::Double:
        putLittleEndian<double>(value, field.number());
        break;
    default:
        break;
    }
}

std::optional<StatValue> decodeValue(StatKind kind, const char *value)
{
    switch (kind) {
    case StatKind::Integer:
        return StatValue::integer(qFromLittleEndian<qint16>(value));
    case StatKind::Boolean:
        return StatValue::boolean(qFromLittleEndian<qint16>(value) != 0);
    case StatKind::Long:
        return StatValue::longInteger(qFromLittleEndian<qint32>(value));
    case StatKind::Single: {
        const float number = qFromLittleEndian<float>(value);
        if (!std::isfinite(number))
            return std::nullopt;
        return StatValue::single(number);
    }
    case StatKind::Double: {
        const double number = qFromLittleEndian<double>(value);
        if (!std::isfinite(number))
            return std::nullopt;
        return StatValue::doubleValue(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QByteArray encode(const Fields &fields, const QByteArray &oldContent)
{
    QByteArray content = oldContent;
    if (content.size() < RecordSize * RecordCount)
        content.resize(RecordSize * RecordCount);
    for (int k = 0; k < RecordCount; ++k)
        encodeRecord(content.data() + k * RecordSize, fields[k]);
    return content;
}

std::optional<Fields> decode(const QByteArray &content)
{
    Fields fields;
    for (int k = 0; k < RecordCount; ++k) {
        const qsizetype start = qsizetype(k) * RecordSize;
        if (content.size() < start + 2)
            return std::nullopt;
        const auto kind = StatKind(qFromLittleEndian<quint16>(content.constData() + start));
        const int size = valueSize(kind);
        if (size < 0 || content.size() < start + 2 + size)
            return std::nullopt;
        const auto value = decodeValue(kind, content.constData() + start + 2);
        if (!value)
            return std::nullopt;
        fields[k] = *value;
    }
    return fields;
}

} // namespace savefile

namespace ThisPublic {
namespace {

// The record order, which is not the order the module declares the fields in.
std::array<StatValue *, savefile::RecordCount> savedFields()
{
    return {&ArmorClass, &Thac0, &MaxHealth, &Experience, &Health, &Gold,
            &WeaponDamage, &Level, &DragonDead, &LichDead, &ToadDead};
}

bool syncDirectoryOf(const QString &path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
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
    const QByteArray content = file.readAll();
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
    syncDirectoryOf(path);
    return true;
}

} // namespace ThisPublic
