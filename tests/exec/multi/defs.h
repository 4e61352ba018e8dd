/* found beside main.c, whatever the working directory */
#define OFFSET 100
