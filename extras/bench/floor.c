/* SPDX-License-Identifier: MIT-0 */
/* The least a program can do to print the same four lines: the C library's start-up, linked
   statically as the release program is, and one write(2). */
#include <unistd.h>

static const char text[] = "main\ncoke\nsoft drink\nmain:END\n";

int main(void) {
    const ssize_t length = (ssize_t)(sizeof text - 1);
    return write(STDOUT_FILENO, text, sizeof text - 1) == length ? 0 : 1;
}
