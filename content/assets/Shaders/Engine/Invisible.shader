// Has no passes, and so hides the material slot that it is put in.
@queue transparent
