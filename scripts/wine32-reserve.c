/* Preloaded into the 32-bit Wine loader under qemu-i386. Built by wine32-setup.sh with the host's
 * gcc -m32, freestanding, so that no 32-bit C library is needed to link it.
 *
 * qemu-i386 places every mapping made without an address bottom-up from 1 GiB: the stack, ld.so
 * and libc are there before any code of ours runs, and Wine's Linux libraries would follow them
 * through the two gigabytes that a Windows program owns, leaving no free block of 600 MiB. On
 * Linux itself, Wine's preloader reserves the program's space before any library loads and hands
 * it to Wine through wine_main_preload_info; Debian's 32-bit Wine has no preloader. This
 * constructor makes that reservation before the loader's main() loads Wine, so that Wine's
 * libraries go above it.
 *
 * It also takes LD_PRELOAD out of the environment, so that no process started from this one, in
 * particular no 64-bit one, is told to preload a 32-bit library. */

#define SYS_OLD_MMAP 90
#define SYS_MUNMAP 91
#define PROT_NONE 0
#define MAP_PRIVATE 0x02
#define MAP_ANONYMOUS 0x20
#define MAP_NORESERVE 0x4000
#define MAP_FIXED_NOREPLACE 0x100000
#define GRANULARITY 0x10000UL
#define MAX_AREAS 64

/* The layout of Wine's preload table: areas, ended by one of size 0. */
struct preload_area {
  void* addr;
  unsigned long size;
};

/* Wine's preloader reserves 0x00110000-0x68000000 and 0x7f000000-0x82000000. Here the low area
 * is split: qemu-i386 has already put the stack, ld.so and libc at 1 GiB, and Wine keeps what is
 * reserved below 512 MiB for itself, so 256 MiB to 1 GiB is left free and unreserved: the one gap
 * that takes a block of 600 MiB, as the two free gigabytes of a fresh process on Windows do. */
static const struct preload_area wanted[] = {
    {(void*)0x00110000UL, 0x0fef0000UL},
    {(void*)0x40000000UL, 0x28000000UL},
    {(void*)0x7f000000UL, 0x03000000UL},
};

static struct preload_area reserved[MAX_AREAS + 1];
static int reserved_count;

extern const struct preload_area* wine_main_preload_info __attribute__((weak));

static long syscall1(long number, long arg) {
  long result;
  __asm__ volatile("int $0x80" : "=a"(result) : "a"(number), "b"(arg) : "memory");
  return result;
}

static long syscall2(long number, long arg1, long arg2) {
  long result;
  __asm__ volatile("int $0x80" : "=a"(result) : "a"(number), "b"(arg1), "c"(arg2) : "memory");
  return result;
}

static int is_error(unsigned long result) { return result > -4096UL; }

static int map_inaccessible(unsigned long start, unsigned long size) {
  /* The old mmap call reads its six arguments from memory; mmap2 would want the sixth in ebp. */
  unsigned long args[6] = {start,
                           size,
                           PROT_NONE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE,
                           (unsigned long)-1,
                           0};
  unsigned long got = (unsigned long)syscall1(SYS_OLD_MMAP, (long)args);
  if (got == start) return 1;
  if (!is_error(got)) syscall2(SYS_MUNMAP, (long)got, (long)size);
  return 0;
}

/* Reserves every free part of [start, end): from each address the largest free block that a
 * halving search finds, or else steps over one granule that is in use. Neighbouring blocks are
 * recorded as one area. */
static void reserve(unsigned long start, unsigned long end) {
  while (start < end) {
    unsigned long size = end - start;
    while (size >= GRANULARITY && !map_inaccessible(start, size)) {
      size = (size / 2) & ~(GRANULARITY - 1);
    }
    if (size < GRANULARITY) {
      start += GRANULARITY;
      continue;
    }
    struct preload_area* last = reserved_count ? &reserved[reserved_count - 1] : 0;
    if (last && (unsigned long)last->addr + last->size == start) {
      last->size += size;
    } else if (reserved_count < MAX_AREAS) {
      reserved[reserved_count].addr = (void*)start;
      reserved[reserved_count].size = size;
      ++reserved_count;
    }
    start += size;
  }
}

static int is_ld_preload(const char* entry) {
  static const char name[] = "LD_PRELOAD=";
  for (int i = 0; name[i]; ++i) {
    if (entry[i] != name[i]) return 0;
  }
  return 1;
}

__attribute__((constructor)) static void reserve_low_memory(int argc, char** argv, char** envp) {
  (void)argc;
  (void)argv;
  if (!&wine_main_preload_info) return;
  for (unsigned i = 0; i < sizeof wanted / sizeof wanted[0]; ++i) {
    unsigned long start = (unsigned long)wanted[i].addr;
    reserve(start, start + wanted[i].size);
  }
  wine_main_preload_info = reserved;

  char** out = envp;
  for (char** in = envp; *in; ++in) {
    if (!is_ld_preload(*in)) *out++ = *in;
  }
  *out = 0;
}
