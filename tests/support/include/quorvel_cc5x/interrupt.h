/* The interrupt support include of the dialect: saving and restoring the
   registers around the interrupt routine is the host's business. */
#define int_save_registers
#define int_restore_registers
