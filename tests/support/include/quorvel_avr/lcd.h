/* The LCD routines of the dialect, as stubs: a program that calls them
   builds and runs; nothing is displayed. */
#ifndef QUORVEL_AVR_LCD_H
#define QUORVEL_AVR_LCD_H

static inline unsigned char lcd_init(unsigned char columns) {
    return columns != 0;
}
static inline void lcd_clear(void) {}
static inline void lcd_gotoxy(unsigned char x, unsigned char y) {
    (void)x, (void)y;
}
static inline void lcd_putchar(char c) {
    (void)c;
}
static inline void quorvel_lcd_puts(const char* text) {
    (void)text;
}
#define lcd_puts(text) quorvel_lcd_puts((const char*)(text))
#define lcd_putsf(text) quorvel_lcd_puts((const char*)(text))
#endif
