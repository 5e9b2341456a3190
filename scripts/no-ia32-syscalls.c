/* Runs a command with the 32-bit system calls of x86 forbidden, for it and all its children:
 *   no-ia32-syscalls COMMAND [ARG...]
 * Some kernels run no 32-bit code at all (IA-32 emulation off), and there a 64-bit process that
 * makes a 32-bit system call (int $0x80) dies. A seccomp filter that kills any process making one
 * turns every other kernel into such a kernel for the 32-bit end-to-end runs, so that they cannot
 * pass only because of what this machine's kernel happens to allow. Where seccomp is not to be had,
 * the command runs unguarded, with a line that says so. */
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {sizeof filter / sizeof filter[0], filter};
  if (argc < 2) {
    fprintf(stderr, "usage: no-ia32-syscalls COMMAND [ARG...]\n");
    return 2;
  }
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    fprintf(stderr, "no-ia32-syscalls: no seccomp here (%s): %s runs unguarded\n",
            strerror(errno), argv[1]);
  }
  execvp(argv[1], argv + 1);
  fprintf(stderr, "no-ia32-syscalls: %s: %s\n", argv[1], strerror(errno));
  return 127;
}
