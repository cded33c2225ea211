#pragma once
// Physical memory figures of the machine, read from the Linux kernel's own reports.
//
// "Available" is what a new solve can take without pushing others into swap: the kernel's
// MemAvailable estimate, capped by the cgroup's remaining limit when the process runs in a
// container with one (a solve that fits the host but not the container would be killed).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace varnholt {

struct MemInfo {
  std::uint64_t total_bytes = 0;      // 0 when the report has no MemTotal line
  std::uint64_t available_bytes = 0;  // 0 when nothing usable was reported
};

// Parses /proc/meminfo text ("Key:   12345 kB" lines). Available is MemAvailable, or when the
// kernel predates it MemFree + Buffers + Cached + SReclaimable.
MemInfo parse_meminfo(QStringView text);

// Room left under a cgroup v2 limit: memory.max − memory.current; nothing when the limit is
// "max", unreadable or not a number.
std::optional<std::uint64_t> cgroup_room_bytes(QStringView memory_max, QStringView memory_current);

std::uint64_t total_memory_bytes();
// Available physical memory now; 0 when it cannot be read.
std::uint64_t query_available_memory_bytes();

// Available plus what dropping the current results would free, saturating, and never more
// than the machine has when its total is known.
std::uint64_t effectiveAvailableBytes(std::uint64_t available, std::uint64_t reclaimable, std::uint64_t total);

// "%1 GB" with gigabytes of 2^30 bytes: one decimal below 10, none from 10; below one gigabyte
// "%1 MB" in whole megabytes of 2^20 bytes (a turn spot would read "0.0 GB"); "—" for 0.
QString formatMemorySize(std::uint64_t bytes);

}  // namespace varnholt
