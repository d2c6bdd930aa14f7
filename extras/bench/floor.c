/* SPDX-License-Identifier: MIT-0 */
/* The least any program can do to print the same four lines: one write(2), no library. */
#include <unistd.h>

static const char text[] = "main\ncoke\nsoft drink\nmain:END\n";

int main(void) {
    const ssize_t length = (ssize_t)(sizeof text - 1);
    return write(STDOUT_FILENO, text, sizeof text - 1) == length ? 0 : 1;
}
