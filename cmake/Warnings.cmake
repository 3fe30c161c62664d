# Warnings on and treated as errors for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion
                    -Wold-style-cast -Wnon-virtual-dtor -Werror)
# Results are specified operation by operation; never fuse a multiply and an add.
add_compile_options(-ffp-contract=off)
