/*
 * Reads the memory figures the Linux kernel publishes as text and turns them into byte counts and
 * a display string. One helper fetches a file, the parsers take its text as an argument, and the
 * two query functions join them, reading the files afresh on each call with no state kept between.
 * Failure travels as absence: an unreadable file becomes an empty string, which parses to no value
 * and ends as 0 or as no limit.
 */
#include "desktop/system_memory.hpp"

#include <QFile>
#include <QStringList>
#include <limits>

namespace varnholt {
namespace {

std::optional<std::uint64_t> parse_u64(QStringView text) {
  bool ok = false;
  const qulonglong value = text.trimmed().toULongLong(&ok);
  if (!ok) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

QString read_small_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // The kernel's reports are a few kB; a cap keeps a strange mount from costing anything.
  return QString::fromLatin1(file.read(64 * 1024));
}

}  // namespace

MemInfo parse_meminfo(QStringView text) {
  std::optional<std::uint64_t> total, available, free_, buffers, cached, reclaimable;
  for (QStringView line : text.split(u'\n')) {
    const qsizetype colon = line.indexOf(u':');
    if (colon <= 0) continue;
    const QStringView key = line.left(colon).trimmed();
    QStringView rest = line.mid(colon + 1).trimmed();
    std::uint64_t unit = 1;
    // The suffix sets the unit: "MemTotal: 16384 kB" gives 16384 * 1024 = 16777216 bytes, while a
    // figure without it counts as it stands.
    if (rest.endsWith(u"kB")) {
      unit = 1024;
      rest = rest.chopped(2);
    }
    const auto value = parse_u64(rest);
    if (!value) continue;
    // Dividing the maximum by the unit shows an overflow before the multiplication could wrap.
    const std::uint64_t bytes =
        *value > std::numeric_limits<std::uint64_t>::max() / unit ? std::numeric_limits<std::uint64_t>::max()
                                                                  : *value * unit;
    if (key == u"MemTotal") total = bytes;
    else if (key == u"MemAvailable") available = bytes;
    else if (key == u"MemFree") free_ = bytes;
    else if (key == u"Buffers") buffers = bytes;
    else if (key == u"Cached") cached = bytes;
    else if (key == u"SReclaimable") reclaimable = bytes;
  }
  MemInfo info;
  info.total_bytes = total.value_or(0);
  if (available) {
    info.available_bytes = *available;
  } else if (free_) {
    info.available_bytes = *free_ + buffers.value_or(0) + cached.value_or(0) + reclaimable.value_or(0);
  }
  return info;
}

std::optional<std::uint64_t> cgroup_room_bytes(QStringView memory_max, QStringView memory_current) {
  const auto limit = parse_u64(memory_max);
  const auto used = parse_u64(memory_current);
  if (!limit || !used) return std::nullopt;
  // Usage can stand above the limit; the unsigned difference would then wrap to a huge room, so it
  // counts as 0.
  return *limit > *used ? *limit - *used : 0;
}

std::uint64_t total_memory_bytes() {
  return parse_meminfo(read_small_file(QStringLiteral("/proc/meminfo"))).total_bytes;
}

std::uint64_t query_available_memory_bytes() {
  std::uint64_t available = parse_meminfo(read_small_file(QStringLiteral("/proc/meminfo"))).available_bytes;
  if (available == 0) return 0;
  const auto room = cgroup_room_bytes(read_small_file(QStringLiteral("/sys/fs/cgroup/memory.max")),
                                      read_small_file(QStringLiteral("/sys/fs/cgroup/memory.current")));
  // Without a limit the host's figure stands; with 8 GB available and 2 GB of room the answer is 2
  // GB.
  if (room && *room < available) available = *room;
  return available;
}

std::uint64_t effectiveAvailableBytes(std::uint64_t available, std::uint64_t reclaimable, std::uint64_t total) {
  std::uint64_t sum = available + reclaimable;
  // Unsigned addition wraps, so a sum below one of its terms means overflow.
  if (sum < available) sum = std::numeric_limits<std::uint64_t>::max();
  if (total != 0 && sum > total) return total;
  return sum;
}

QString formatMemorySize(std::uint64_t bytes) {
  if (bytes == 0) return QStringLiteral("\u2014");
  constexpr std::uint64_t kGigabyte = 1073741824;
  if (bytes < kGigabyte) {
    // Rounded up: a small spot still needs some memory, never "0 MB".
    const std::uint64_t megabytes = (bytes + 1048575) / 1048576;
    return QStringLiteral("%1 MB").arg(megabytes);
  }
  const double gigabytes = static_cast<double>(bytes) / static_cast<double>(kGigabyte);
  // 9.5 gigabytes reads "9.5 GB" and 12.3 reads "12 GB". The choice looks at the unrounded value,
  // so 9.96 reads "10.0 GB".
  return QStringLiteral("%1 GB").arg(gigabytes, 0, 'f', gigabytes < 10.0 ? 1 : 0);
}

}  // namespace varnholt
