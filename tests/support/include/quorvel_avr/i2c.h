/* The I2C routines of the dialect, as stubs that report success. */
#ifndef QUORVEL_AVR_I2C_H
#define QUORVEL_AVR_I2C_H

static inline void i2c_init(void) {}
static inline unsigned char i2c_start(void) {
    return 1;
}
static inline void i2c_stop(void) {}
static inline unsigned char i2c_read(unsigned char ack) {
    return (void)ack, 0xFF;
}
static inline unsigned char i2c_write(unsigned char data) {
    return (void)data, 1;
}
#endif
