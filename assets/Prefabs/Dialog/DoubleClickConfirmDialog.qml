ConfirmDialog {}
